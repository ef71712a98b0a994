/*
 * Tracks the position in an event's story from the server's answers. The constructor registers a
 * handler for each action; the ticket handlers record the position, from which `getNowStoryType`
 * derives what comes next.
 */
#include "Models/ScenarioEvent/Story/EventStoryAPIModel.h"

#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/AnswerKeys.h"

EventStoryAPIModel::EventStoryAPIModel() : StoryAPIModel(action::kEventNextchapter) {
    stores(action::kEventNextticket, &EventStoryAPIModel::saveActionEventNextTicket);
    stores(action::kEventCompleteticket, &EventStoryAPIModel::saveActionEventCompleteTicket);
    stores(action::kEventCompletemission, &EventStoryAPIModel::saveActionEventCompleteMission);
    // The same ending object is refilled each time, so a pointer from its getter shows the latest
    // answer.
    stores(action::kEventStoryEnding, [this](const VariantMap& data) { ending_->setDataFromMap(data); });
}

void EventStoryAPIModel::initStoryStatus() {
    // Clears the position alone: `getNowStoryType` then gives Start, while the order numbers and
    // item lists keep their last values.
    setTicketID(-1);
    setMissionID(-1);
    setMissionType(StoryMissionType::Unset);
    setAppealID(-1);
}

EventStoryAPIModel::NowStoryType EventStoryAPIModel::getNowStoryType() const {
    // Comes before the mission type, so without a ticket the result is Start whatever mission is
    // set.
    if (getTicketID() == -1) return NowStoryType::Start;
    switch (getMissionType()) {
        case StoryMissionType::EventTurningPoint: return NowStoryType::Ending;
        case StoryMissionType::EventAvatarCheck: return NowStoryType::AvatarCheck;
        case StoryMissionType::EventParameterCheck: return NowStoryType::ParameterCheck;
        default: return NowStoryType::Continue;
    }
}

void EventStoryAPIModel::takePosition(const VariantMap& data, const char* ticketKey) {
    setTicketID(getInt(data, ticketKey));
    takeMission(data, out::kMissionGroupCd);
    setAppealID(getInt(data, out::kAppealId));
    setRequiredParameter(getInt(data, out::kRequiredBParameter));
}

void EventStoryAPIModel::saveActionEventNextTicket(const VariantMap& data) {
    takePosition(data, out::kTicketMstId);
    setFirstParameterMission(getBool(data, out::kFirstParameterMissionFlg));
}

void EventStoryAPIModel::saveActionEventCompleteTicket(const VariantMap& data) {
    // Finishing a ticket moves the position on to the next one, so the id is read from another key
    // than in `saveActionEventNextTicket`.
    takePosition(data, out::kNextTicketId);
    setChapterOrderNo(getInt(data, out::kChapterOrderNo));
    setTicketOrderNo(getInt(data, out::kTicketOrderNo));
    setLastTicketOrderNo(getInt(data, out::kLastTicketOrderNo));
    setEventStoryEndSpecialItemList(recordsFrom<EventStoryEndSpecialItem>(getList(data, out::kSpecialItemList)));
}

void EventStoryAPIModel::saveActionEventCompleteMission(const VariantMap& data) {
    // An answer without the key leaves the earlier list in place; one with an empty list clears
    // it.
    if (!has(data, out::kSpecialItemList)) return;
    setEventStoryCompleteMissionSpecialItemList(
        recordsFrom<EventStoryEndSpecialItem>(getList(data, out::kSpecialItemList)));
}
