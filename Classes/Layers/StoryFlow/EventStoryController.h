#pragma once

#include "Layers/StoryFlow/StoryController.h"

/// Leads the story of a scenario event from ticket to ticket, through its missions and to its ending.
class EventStoryController final : private StoryController {
public:
    static EventStoryController* getInstance();

    int getNowEventID() const { return nowEventId_; }
    void setNowEventID(int eventId) { nowEventId_ = eventId; }

    /// Every later request and screen is about this event.
    void loadEventStoryFromServer(int eventId);
    void startStory(int chapterId, int ticketId, VariantMap arguments, bool animated);
    void sendRequestCompleteTicket(int ticketId);
    void goToEventMissionByType(StoryMissionType missionType, int missionId);
    void ticketEndFlow();
    void goToEventEnd();

private:
    void onResponseNextTicket();
    void onResponseCompleteTicket();
    void onResponseRouteEnd();
    void didGiveUpRequest() override;

    Variant request(const std::string& action, VariantMap data = {}) const;
    VariantMap withEventId(VariantMap arguments = {}) const;

    int nowEventId_ = -1;
};
