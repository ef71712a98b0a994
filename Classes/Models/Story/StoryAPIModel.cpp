/*
 * Registers one handler per server action and lets each handler copy its answer into the story's
 * properties. The answers to the next ticket and to a completed ticket share one code: a ticket id
 * of 0 means that a mission is due, and -1 that there is no ticket. Completed tickets and
 * missions, and a next ticket that turns out to be a mission, also refill the shared ticketEnd_
 * record, which screens read through getTicketEndModel.
 */
#include "Models/Story/StoryAPIModel.h"

#include "Models/Mission/MissionRequests.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/AnswerKeys.h"

namespace {

// What the server sends in place of a ticket's id.
constexpr int kNoTicket = -1;
// Not stored as a ticket id: the handlers keep kNoTicket in its place.
constexpr int kMissionDue = 0;

}  // namespace

// Delegates so that the chapter handler is registered in one place. A story built through the
// other constructor gets that handler alone, and has to register the rest itself.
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
    setMissionID(getInt(entry, out::kMissionMstId));
    setMissionType(static_cast<StoryMissionType>(getInt(entry, typeKey)));
}

// The mission is reset before the branches, so one from an earlier answer cannot outlive a new
// ticket. Ticket 57 gives ticket 57 and mission -1; ticket 0 with mission 12 gives ticket -1 and
// mission 12.
void StoryAPIModel::saveActionNextTicket(const VariantMap& data) {
    if (!has(data, out::kTicketMstId)) return;
    const int ticket = getInt(data, out::kTicketMstId);
    setMissionID(-1);
    setMissionType(StoryMissionType::Unset);
    setTicketID(ticket == kMissionDue ? kNoTicket : ticket);
    if (ticket == kNoTicket) {
        if (has(data, out::kMissionMstId) && has(data, out::kMissionGroupId)) takeMission(data);
        makeRouteEndData(data);
    } else if (ticket == kMissionDue) {
        takeMission(data);
        makeRouteEndData(data);
        ticketEnd_->setDataFromMap(data);
    } else {
        // The present choice is the fallback, so an answer without a selection keeps it.
        setSelectedChoiceID(getInt(data, out::kSelectionId, getSelectedChoiceID()));
    }
}

void StoryAPIModel::saveActionCompleteTicket(const VariantMap& data) {
    if (!has(data, out::kNextTicketMstId)) return;
    const int next = getInt(data, out::kNextTicketMstId);
    const VariantList& missions = getList(data, out::kMissionList);
    // Neither a ticket nor a mission follows: the type alone changes, and the ticket and mission
    // ids stay as they were.
    if (next == kMissionDue && missions.empty()) {
        setMissionType(StoryMissionType::None);
    } else if (next == kMissionDue || next == kNoTicket) {
        setTicketID(kNoTicket);
        if (!missions.empty()) takeMission(missions.front().asMap());
        // Tests for the key, not for an empty list: an answer with an empty mission list leaves
        // the earlier presents standing.
        if (!has(data, out::kMissionList)) setCharacterPresents(getList(data, out::kPresentList));
        makeRouteEndData(data);
    } else {
        setTicketID(next);
        setMissionID(-1);
    }
    ticketEnd_->setDataFromMap(data);
}

void StoryAPIModel::saveActionCompleteMission(const VariantMap& data) {
    setCompleteMessage(getString(data, out::kCharaMessage, getCompleteMessage()));
    const Variant& presents = getValue(data, out::kPresentList);
    // Presents come as a list or as one bare map, which is wrapped into a list of one. Any other
    // shape leaves the earlier presents alone.
    if (presents.isList()) setCharacterPresents(presents.asList());
    if (presents.isMap()) setCharacterPresents(VariantList(1, presents));
    ticketEnd_->setDataFromMap(data);
    // The list only says that another mission follows; which one is told beside it.
    const VariantList& missions = getList(data, out::kMissionList);
    if (!missions.empty() && has(missions.front().asMap(), out::kMissionGroupId)) takeMission(data);
}

void StoryAPIModel::saveActionNextChapter(const VariantMap& data) {
    if (!has(data, out::kChapterMstId)) return;
    setChapterID(getInt(data, out::kChapterMstId));
    setNextChapterIDList(intsFrom(getList(data, out::kNextChapterList), out::kNextChapterMstId));
}

void StoryAPIModel::saveActionMission(const VariantMap& data) {
    setAllowComplete(getBool(data, out::kMissionFlg, getAllowComplete()));
}

void StoryAPIModel::makeRouteEndData(const VariantMap& data) {
    setAppealID(getInt(data, out::kAppealId, getAppealID()));
    if (has(data, out::kInitItem)) setInitStoryItemVector(getList(data, out::kInitItem));
}
