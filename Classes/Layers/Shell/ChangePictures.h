#pragma once

#include <string>
#include <vector>

#include "engine/render/Texture.h"

/// The pictures that a change of screen has decoded for the screen asked for. They are held until its change has
/// ended, through the release of unused pictures as it is built: it may show them only once it is in place.
class ChangePictures {
public:
    /// Lets go of what an earlier request held, holds those of `pictures` that are decoded already, and gives the
    /// others, which are still to decode.
    std::vector<std::string> request(std::vector<std::string> pictures);
    /// Holds those of `pictures` that are decoded by now.
    void hold(const std::vector<std::string>& pictures);
    /// The change starts: what was held for the request is held until it ends.
    void startChange() { running_ = std::exchange(requested_, {}); }
    void endChange() { running_.clear(); }

    /// Of `pictures`, those that are not decoded yet.
    static std::vector<std::string> notDecoded(std::vector<std::string> pictures);

private:
    std::vector<RefPtr<engine::Texture>> requested_;
    std::vector<RefPtr<engine::Texture>> running_;
};
