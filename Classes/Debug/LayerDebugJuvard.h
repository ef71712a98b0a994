#pragma once

#include "Layers/Shared/TutorialDelegate.h"
#include "ScreenKit/BaseLayerMain.h"
#include "UtilClasses/ProductionManager/SSEffect.h"

class SceneHistoryModel;

/// A screen of the game's kind that lives in the debug scene: it opens the review reminder, and carries tests for a
/// chain of effects, the opened-present popup and the reading of a story's back-log text.
class LayerDebugJuvard : public BaseLayerMain, public TutorialDelegate {
public:
    /// The chain starts after this effect.
    static constexpr int kFirstEffect = 102;
    static constexpr int kReviewReminder = 1;
    static constexpr int kPresentId = 1;

    static LayerDebugJuvard* create() { return engine::make<LayerDebugJuvard>(); }

    bool init() override;
    void onEnter() override { BaseLayerMain::onEnter(); }

    /// Plays the effect after the last one; the ended effect's tap button plays the next.
    void touchtap();
    void testTouch(Ref* sender);
    /// The popup of an opened present, for present 1.
    void testTouch2(Ref* sender);
    void finishedTutorial() override {}
    virtual void didTapHeartBtn(int) {}
    /// A back-log line for each piece between "<>": "speaker:text", or the text alone; "%NAME%" is the player's name.
    static std::vector<RefPtr<SceneHistoryModel>> getSceneHistoryModel(const std::string& text);

    int getEffectNumber() const { return effectNumber_; }

private:
    int effectNumber_ = 0;
    WeakPtr<SSEffect> currentEffect_;
};
