#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class EffectPart;

/// Plays the keyframe animations of an effect file around its own origin. It shows nothing before the first `play`.
class EffectPlayer final : public Node {
public:
    static EffectPlayer* create() { return make<EffectPlayer>(); }

    /// False when the file is missing or malformed; every animation then ends in its first frame.
    bool load(const std::string& path);
    /// The pictures that `load` of the file would take, so that they can be decoded ahead; none for a missing or
    /// malformed file.
    static std::vector<std::string> picturesOf(const std::string& path);

    /// Plays `loops` times (0 or less: for ever), stays on the last frame and calls the end callback.
    void play(const std::string& animation, int loops);
    /// Holds the frame shown, without the end callback.
    void stop() { unscheduleUpdate(); }
    /// The callback may remove the player.
    void setPlayEndCallback(std::function<void()> callback) { onEnd_ = std::move(callback); }

    /// Frames are sixtieths of a second of the animation last played, from 0 to one less than this.
    int getMaxFrame() const;
    int getFrameNo() const;
    void setFrameNo(int frame);
    /// The opacity of the whole effect, from 0 to 255.
    void setAlpha(int alpha) { setOpacity(static_cast<std::uint8_t>(alpha)); }

    void update(float seconds) override;
    void describe(NodeDescription& description) const override { description.image = path_; }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct Animation {
        float duration = 0;
        std::shared_ptr<const EffectPart> root;
    };

    std::string path_;
    std::map<std::string, Animation> animations_;
    Animation current_;
    float time_ = 0;
    int loopsLeft_ = 0;
    std::function<void()> onEnd_;
};

}  // namespace engine
