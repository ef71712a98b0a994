#pragma once

#include "Models/Mission/StoryMissionType.h"
#include "Models/Store/AnswerStore.h"
#include "Models/Story/TicketEndModel.h"
#include "UtilClasses/Network/AnswerKeys.h"

/// Where the main story stands, by the server's last answers. An answer writes only the fields that it speaks of.
class StoryAPIModel : public AnswerStore {
public:
    StoryAPIModel();

    /// A batch of one "completeMission", with `extra` added to its data.
    static VariantList generateCompleteMissionData(int missionId, VariantMap extra = {});

    TicketEndModel* getTicketEndModel() const { return ticketEnd_; }

    PROPERTY(int, ChapterID, -1);
    PROPERTY(std::vector<int>, NextChapterIDList);
    /// -1 when a mission is due instead, or the route is over.
    PROPERTY(int, TicketID, -1);
    PROPERTY(StoryMissionType, MissionType, StoryMissionType::Unset);
    PROPERTY(int, MissionID, -1);
    /// The answer that the server has already recorded for the ticket to read.
    PROPERTY(int, SelectedChoiceID, -1);
    PROPERTY(bool, IsNextBothRouteMax);
    /// Maps with "present_item_id".
    PROPERTY(VariantList, CharacterPresents);
    /// Maps with "item_mst_id": what starting a new story would grant.
    PROPERTY(VariantList, InitStoryItemVector);
    PROPERTY(int, AppealID, -1);
    PROPERTY(std::string, CompleteMessage);
    PROPERTY(bool, AllowComplete);

protected:
    /// For a story with actions of its own.
    explicit StoryAPIModel(std::string nextChapterAction);

    void takeMission(const VariantMap& entry, const char* typeKey = out::kMissionGroupId);

private:
    void saveActionNextTicket(const VariantMap& data);
    void saveActionCompleteTicket(const VariantMap& data);
    void saveActionCompleteMission(const VariantMap& data);
    void saveActionNextChapter(const VariantMap& data);
    void saveActionMission(const VariantMap& data);
    void makeRouteEndData(const VariantMap& data);

    RefPtr<TicketEndModel> ticketEnd_ = engine::make<TicketEndModel>();
};
