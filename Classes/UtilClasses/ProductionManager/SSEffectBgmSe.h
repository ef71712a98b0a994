#pragma once

#include "UtilClasses/ProductionManager/SSEffect.h"

/// A skippable effect with its sound, for the entry screens of the story gates.
class SSEffectBgmSe final : public engine::Node {
public:
    enum class SSEffectBgmSeType {
        EventGacha = 0,
        GateEntry = 1,
        AvatarCheckCleared = 2,
        ParameterCheckCleared = 3,
        FirstClear = 4,
        GateCleared = 5,
    };

    static SSEffectBgmSe* createWithType(SSEffectBgmSeType type) {
        return engine::makeWith<SSEffectBgmSe>(&SSEffectBgmSe::initWithType, type);
    }
    bool initWithType(SSEffectBgmSeType type);

    /// Plays at `position` or, for (0, 0), in the middle of the parent, which it must have by now.
    void play(Vec2 position = {});
    void setButtonTouchEndCallback(SSEffect::Callback callback) {
        effect_->setButtonTouchEndCallback(std::move(callback));
    }

private:
    RefPtr<SSEffect> effect_;
    int seId_ = 0;
};
