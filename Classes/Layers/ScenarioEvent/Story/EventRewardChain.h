#pragma once

#include "Models/ScenarioEvent/Story/EventStoryEndSpecialItem.h"
#include "UtilClasses/Prelude.h"

class Popup;

/// The rewards of an event's story: one popup for each present of each special item, titled by the bonus that granted
/// it, one after another; the presents themselves wait in the present box. Runs its end once the last has been seen.
class EventRewardChain final : public Ref {
public:
    static RefPtr<EventRewardChain> create(int eventId, RefList<EventStoryEndSpecialItem> specialItems,
                                           std::function<void()> end) {
        return engine::makeWith<EventRewardChain>(&EventRewardChain::init, eventId, std::move(specialItems),
                                                  std::move(end));
    }

    /// Shows the next popup, or, when none is left, runs the end.
    void popupsContol();
    bool hasEnded() const { return hasEnded_; }

    /// "%s獲得！" with the bonus's name.
    static std::string titleOf(const std::string& bonusName) { return bonusName + "獲得！"; }

private:
    bool init(int eventId, RefList<EventStoryEndSpecialItem> specialItems, std::function<void()> end);
    /// False when the present holds nothing that the masters know, which leaves nothing to show.
    bool showPopups(PresentModel* present);
    void didTapOk(PresentModel* present, Popup* popup);

    int eventId_ = -1;
    RefList<EventStoryEndSpecialItem> specialItems_;
    RefList<PresentModel> presents_;
    RefPtr<EventStoryEndSpecialItem> current_;
    std::function<void()> end_;
    bool hasEnded_ = false;
};
