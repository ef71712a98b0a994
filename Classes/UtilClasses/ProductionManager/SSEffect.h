#pragma once

#include "UtilClasses/Prelude.h"
#include "engine/effects/EffectPlayer.h"
#include "engine/scene/Layer.h"

/// A full-screen production, drawn around this layer's origin. At its end it calls back, or else shows a blinking tap
/// button and waits for a tap anywhere. It never removes itself.
class SSEffect final : public engine::Layer {
public:
    using Callback = std::function<void()>;

    /// A tap on a `skippable` effect jumps to its end.
    static SSEffect* create(std::string effectName, int loopCount, bool skippable) {
        return engine::make<SSEffect>(std::move(effectName), loopCount, skippable);
    }
    SSEffect(std::string effectName, int loopCount, bool skippable);
    /// What an effect of that name shows, its tap button included, so that it can be decoded ahead.
    static std::vector<std::string> picturesOf(const std::string& effectName);

    void play();
    /// Holds the frame shown, without ending.
    void stop();

    /// Run by `stop` and by a skip.
    void setStopCallback(Callback callback) { stopCallback_ = std::move(callback); }
    /// Run at the end, instead of showing the tap button.
    void setPlayEndCallback(Callback callback) { playEndCallback_ = std::move(callback); }
    /// Run by a tap after the end.
    void setButtonTouchEndCallback(Callback callback) { buttonTouchEndCallback_ = std::move(callback); }
    /// (0, 0) means the lower right of the screen, for an effect placed at its middle.
    void setButtonPosition(Vec2 position) { buttonPosition_ = position; }

    engine::EffectPlayer* getPlayer() const { return player_; }
    const std::string& getEffectName() const { return effectName_; }

private:
    void onTap();
    void playEnd();
    void showTapButton();

    RefPtr<engine::EffectPlayer> player_;
    std::string effectName_;
    int loopCount_;
    bool isSkippable_;
    bool isEnded_ = false;
    bool isTapEnabled_ = false;
    Vec2 buttonPosition_;
    Callback stopCallback_;
    Callback playEndCallback_;
    Callback buttonTouchEndCallback_;
};
