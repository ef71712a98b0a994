#include "Models/Story/StoryAPIModel.h"

#include "Models/Mission/MissionRequests.h"
#include "UtilClasses/Network/Actions.h"

namespace {

// What the server sends in place of a ticket's id.
constexpr int kNoTicket = -1;
constexpr int kMissionDue = 0;

}  // namespace

StoryAPIModel::StoryAPIModel() : StoryAPIModel(action::kNextChapter) {
    stores(action::kNextTicket, &StoryAPIModel::saveActionNextTicket);
    stores(action::kCompleteTicket, &StoryAPIModel::saveActionCompleteTicket);
    stores(action::kCompleteMission, &StoryAPIModel::saveActionCompleteMission);
    stores(action::kMission, &StoryAPIModel::saveActionMission);
}

StoryAPIModel::StoryAPIModel(std::string nextChapterAction) {
    stores(std::move(nextChapterAction), &StoryAPIModel::saveActionNextChapter);
}

VariantList StoryAPIModel::generateCompleteMissionData(int missionId, VariantMap extra) {
    return {requests::completeMission(missionId, std::move(extra))};
}

void StoryAPIModel::takeMission(const VariantMap& entry, const char* typeKey) {
    setMissionID(getInt(entry, "mission_mst_id"));
    setMissionType(static_cast<StoryMissionType>(getInt(entry, typeKey)));
}

void StoryAPIModel::saveActionNextTicket(const VariantMap& data) {
    if (!has(data, "ticket_mst_id")) return;
    const int ticket = getInt(data, "ticket_mst_id");
    setMissionID(-1);
    setMissionType(StoryMissionType::Unset);
    setTicketID(ticket == kMissionDue ? kNoTicket : ticket);
    if (ticket == kNoTicket) {
        if (has(data, "mission_mst_id") && has(data, "mission_group_id")) takeMission(data);
        makeRouteEndData(data);
    } else if (ticket == kMissionDue) {
        takeMission(data);
        makeRouteEndData(data);
        ticketEnd_->setDataFromMap(data);
    } else {
        setSelectedChoiceID(getInt(data, "selection_id", getSelectedChoiceID()));
    }
}

void StoryAPIModel::saveActionCompleteTicket(const VariantMap& data) {
    if (!has(data, "next_ticket_mst_id")) return;
    const int next = getInt(data, "next_ticket_mst_id");
    const VariantList& missions = getList(data, "mission_list");
    if (next == kMissionDue && missions.empty()) {
        setMissionType(StoryMissionType::None);
    } else if (next == kMissionDue || next == kNoTicket) {
        setTicketID(kNoTicket);
        if (!missions.empty()) takeMission(missions.front().asMap());
        if (!has(data, "mission_list")) setCharacterPresents(getList(data, "present_list"));
        makeRouteEndData(data);
    } else {
        setTicketID(next);
        setMissionID(-1);
    }
    ticketEnd_->setDataFromMap(data);
}

void StoryAPIModel::saveActionCompleteMission(const VariantMap& data) {
    setCompleteMessage(getString(data, "chara_message", getCompleteMessage()));
    const Variant& presents = getValue(data, "present_list");
    if (presents.isList()) setCharacterPresents(presents.asList());
    if (presents.isMap()) setCharacterPresents(VariantList(1, presents));
    ticketEnd_->setDataFromMap(data);
    // The list only says that another mission follows; which one is told beside it.
    const VariantList& missions = getList(data, "mission_list");
    if (!missions.empty() && has(missions.front().asMap(), "mission_group_id")) takeMission(data);
}

void StoryAPIModel::saveActionNextChapter(const VariantMap& data) {
    if (!has(data, "chapter_mst_id")) return;
    setChapterID(getInt(data, "chapter_mst_id"));
    setNextChapterIDList(intsFrom(getList(data, "next_chapter_list"), "next_chapter_mst_id"));
}

void StoryAPIModel::saveActionMission(const VariantMap& data) {
    setAllowComplete(getBool(data, "mission_flg", getAllowComplete()));
}

void StoryAPIModel::makeRouteEndData(const VariantMap& data) {
    setAppealID(getInt(data, "appeal_id", getAppealID()));
    if (has(data, "init_item")) setInitStoryItemVector(getList(data, "init_item"));
}
