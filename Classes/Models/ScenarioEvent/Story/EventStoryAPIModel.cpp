#include "Models/ScenarioEvent/Story/EventStoryAPIModel.h"

#include "UtilClasses/Network/Actions.h"

EventStoryAPIModel::EventStoryAPIModel() : StoryAPIModel(action::kEventNextchapter) {
    stores(action::kEventNextticket, &EventStoryAPIModel::saveActionEventNextTicket);
    stores(action::kEventCompleteticket, &EventStoryAPIModel::saveActionEventCompleteTicket);
    stores(action::kEventCompletemission, &EventStoryAPIModel::saveActionEventCompleteMission);
    stores(action::kEventStoryEnding, [this](const VariantMap& data) { ending_->setDataFromMap(data); });
}

void EventStoryAPIModel::initStoryStatus() {
    setTicketID(-1);
    setMissionID(-1);
    setMissionType(StoryMissionType::Unset);
    setAppealID(-1);
}

EventStoryAPIModel::NowStoryType EventStoryAPIModel::getNowStoryType() const {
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
    takeMission(data, "mission_group_cd");
    setAppealID(getInt(data, "appeal_id"));
    setRequiredParameter(getInt(data, "required_b_parameter"));
}

void EventStoryAPIModel::saveActionEventNextTicket(const VariantMap& data) {
    takePosition(data, "ticket_mst_id");
    setFirstParameterMission(getBool(data, "first_parameter_mission_flg"));
}

void EventStoryAPIModel::saveActionEventCompleteTicket(const VariantMap& data) {
    takePosition(data, "next_ticket_id");
    setChapterOrderNo(getInt(data, "chapter_order_no"));
    setTicketOrderNo(getInt(data, "ticket_order_no"));
    setLastTicketOrderNo(getInt(data, "last_ticket_order_no"));
    setEventStoryEndSpecialItemList(recordsFrom<EventStoryEndSpecialItem>(getList(data, "special_item_list")));
}

void EventStoryAPIModel::saveActionEventCompleteMission(const VariantMap& data) {
    if (!has(data, "special_item_list")) return;
    setEventStoryCompleteMissionSpecialItemList(
        recordsFrom<EventStoryEndSpecialItem>(getList(data, "special_item_list")));
}
