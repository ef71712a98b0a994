#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

/// The picture memory of one screen: what it decoded ahead and keeps while it lasts, what it lets go of while another
/// screen covers it, and how it has all of it back before it is uncovered. The screen's tree is walked for what its
/// sprites and parts (`CoveredPictures`) show; what the screen decoded ahead is held here.
class ScreenPictures {
public:
    /// `screen` owns this and outlives it; nothing that is asked for runs once the screen has gone.
    explicit ScreenPictures(engine::Node& screen) : screen_(screen) {}

    /// Decodes `paths` on a worker thread and keeps them while the screen lasts; `done` runs once all are in.
    void prefetch(std::vector<std::string> paths, std::function<void()> done = {});
    /// Covered: lets go of the large pictures that the texture cache can load again, those that the screen shows and
    /// those that it decoded ahead, and of what its parts can have again.
    void letGo();
    /// A view put away: what only it showed goes, a share a frame from the next one on.
    static void letViewsPutAwayGo();
    /// Decodes again on a worker what it let go of, has its parts take theirs back, and calls `done` once all are in,
    /// at once when nothing went.
    void bringBack(std::function<void()> done);
    /// Once they are in: shows and keeps them as before.
    void takeBack();

private:
    /// What it let go of, to decode again before it is uncovered.
    std::vector<std::string> letGoOf() const;

    engine::Node& screen_;
    std::vector<engine::RefPtr<engine::Texture>> prefetched_;
    /// Of those decoded ahead, the ones let go of while the screen is covered.
    std::vector<std::string> prefetchedLetGo_;
};
