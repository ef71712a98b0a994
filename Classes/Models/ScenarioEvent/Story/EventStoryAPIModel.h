#pragma once

#include "Models/ScenarioEvent/Story/EventStoryEndSpecialItem.h"
#include "Models/ScenarioEvent/Story/ScenarioEventStoryEndingModel.h"
#include "Models/Story/StoryAPIModel.h"

/// Where the story of the event being played stands, by the server's last answers.
class EventStoryAPIModel final : public StoryAPIModel {
public:
    /// What the event's story button leads to.
    enum class NowStoryType { Continue = 0, ParameterCheck = 1, AvatarCheck = 2, Ending = 3, Start = 4 };

    EventStoryAPIModel();

    void initStoryStatus();
    NowStoryType getNowStoryType() const;
    ScenarioEventStoryEndingModel* getScenarioEventStoryEndingModel() const { return ending_; }

    PROPERTY(int, ChapterOrderNo, -1);
    PROPERTY(int, TicketOrderNo, -1);
    PROPERTY(int, LastTicketOrderNo, -1);
    /// The beauty that the next gate asks for.
    PROPERTY(int, RequiredParameter, -1);
    PROPERTY(bool, FirstParameterMission);
    PROPERTY(RefList<EventStoryEndSpecialItem>, EventStoryEndSpecialItemList);
    PROPERTY(RefList<EventStoryEndSpecialItem>, EventStoryCompleteMissionSpecialItemList);

private:
    void takePosition(const VariantMap& data, const char* ticketKey);
    void saveActionEventNextTicket(const VariantMap& data);
    void saveActionEventCompleteTicket(const VariantMap& data);
    void saveActionEventCompleteMission(const VariantMap& data);

    RefPtr<ScenarioEventStoryEndingModel> ending_ = engine::make<ScenarioEventStoryEndingModel>();
};
