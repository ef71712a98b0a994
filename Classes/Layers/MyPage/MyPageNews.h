#pragma once

#include "Models/Banner/BannerModel.h"
#include "UtilClasses/Prelude.h"
#include "engine/scene/Node.h"

/// The banners of My Page's news under its big buttons: on a tall screen two strips that share the room, else one
/// strip in a frame that fits it, or no frame where the room is short.
class MyPageNews {
public:
    static RefList<BannerModel> banners();
    static std::vector<std::string> pictures();

    /// Fills `screen` from `top` down to the foot of `content`, its area between the bars.
    static void build(engine::Node* screen, float top, const Rect& content);
};
