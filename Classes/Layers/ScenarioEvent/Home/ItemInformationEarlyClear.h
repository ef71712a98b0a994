#pragma once

#include "Layers/ScenarioEvent/Home/LayerScenarioEventItemInformation.h"

class BaseLabel;
class KRTButton;
class ScenarioEventSpecialItemModel;

/// The early-clear rewards on the event home's special panel, gold and silver: the page that shows them and its
/// title, what each says and where its button leads by its record, and the countdown of the time left to earn them.
/// It belongs to one panel, which runs the countdown's clock and opens what a reward's button leads to.
class ItemInformationEarlyClear {
public:
    using Panel = LayerScenarioEventItemInformation;

    explicit ItemInformationEarlyClear(Panel& panel) : panel_(panel) {}

    /// What an early-clear reward shows and does, by its record.
    struct State {
        std::string text;
        Panel::EarlyClearButtonTransitionType transition;
        bool isTouchable;
        /// Seconds to count down, or 0.
        int countdown;
    };
    static State state(const ScenarioEventSpecialItemModel& record);

    struct Page {
        engine::Node* node = nullptr;
        std::string title;
    };
    /// The page of the rewards that the special items name, or nothing when they name neither.
    std::optional<Page> page(int eventId, const ScenarioEventCommonModel& look);
    bool isCountingDown() const { return rewards_[0].seconds > 0 || rewards_[1].seconds > 0; }
    /// A second off each countdown that runs; a reward whose time is up turns off.
    void tick();

private:
    struct Reward {
        RefPtr<KRTButton> button;
        RefPtr<BaseLabel> label;
        int seconds = 0;
        bool isRunning = false;
        std::string offPicture;
    };

    void addButton(engine::Node* page, Panel::EarlyClearButtonType type, const ScenarioEventSpecialItemModel& record,
                   const ScenarioEventCommonModel& look);

    Panel& panel_;
    Reward rewards_[2];
};
