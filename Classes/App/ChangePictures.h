#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

/// The pictures that a change of screen has decoded for the screen asked for. They are held until its change has
/// ended, through the release of unused pictures as it is built: it may show them only once it is in place. Those that
/// a cover decodes while it comes in are waited for only as the screen is built under it.
class ChangePictures {
public:
    /// Lets go of what an earlier request held, holds those of `pictures` that are decoded already, and gives the
    /// others, which are still to decode.
    std::vector<std::string> request(std::vector<std::string> pictures);
    /// Holds those of `pictures` that are decoded by now.
    void hold(const std::vector<std::string>& pictures);
    /// Decodes `pictures` on a worker for the screen asked for and takes them in a few a frame, so that no frame of the
    /// cover that comes in meanwhile waits for them.
    void decodeUnderCover(const std::vector<std::string>& pictures);
    /// The change starts: what was held for the request is held until it ends.
    void startChange() { running_ = std::exchange(requested_, std::make_shared<Held>()); }
    /// Whether none of those that the change decodes under its cover is on its way.
    bool areIn() const { return running_->onTheirWay == 0; }
    /// Runs `build` once those that the change decodes under its cover are in: at once when none is on its way.
    void whenIn(std::function<void()> build);
    void endChange() { running_.reset(); }

    /// Of `pictures`, those that are not decoded yet.
    static std::vector<std::string> notDecoded(std::vector<std::string> pictures);

private:
    struct Held {
        std::vector<RefPtr<engine::Texture>> textures;
        int onTheirWay = 0;
        std::function<void()> whenIn;
    };

    std::shared_ptr<Held> requested_ = std::make_shared<Held>();
    std::shared_ptr<Held> running_;
};
