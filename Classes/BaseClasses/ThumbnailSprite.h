#pragma once

#include "BaseClasses/TouchableSprite.h"

/// Another player's avatar picture, loaded from its address and cut to a rounded outline. The picture is centred on
/// this node's origin.
class ThumbnailSprite : public engine::Node {
public:
    /// The usual outline, and how opaque its pixels must be to show the picture.
    static constexpr char kRoundedMask[] = "common/common_avatar_icon_mask.png";
    static constexpr float kMaskThreshold = 0.01f;

    /// An empty `maskFile` is the usual rounded square.
    static ThumbnailSprite* createWithUrl(const std::string& url, Size size, bool useCache = true,
                                          const std::string& maskFile = {});
    bool initWithUrl(const std::string& url, Size size, bool useCache, const std::string& maskFile);

    /// Shows another player's picture, for a row that is reused.
    void loadImage(const std::string& url, Size size) { sprite_->loadImage(url, size); }
    void setTouchEndCallback(Touchable::Callback callback) { sprite_->setTouchEndCallback(std::move(callback)); }
    void setTouchEnable(bool enable) { sprite_->setTouchEnable(enable); }
    void setSwallow(bool swallow) { sprite_->setSwallow(swallow); }

    TouchableSprite* getSprite() const { return sprite_; }
    void setSprite(TouchableSprite* sprite) { sprite_ = sprite; }

private:
    RefPtr<TouchableSprite> sprite_;
};
