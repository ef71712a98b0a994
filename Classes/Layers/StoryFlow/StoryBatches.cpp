/*
 * Builds the request lists for the main story: asking for the next ticket, completing one,
 * refreshing after a mission and asking about a mission. The functions send nothing; they return
 * the list for the caller to send. Some of them read the local stores to decide what to include,
 * so a list reflects the player's state at the moment it is built.
 */
#include "Layers/StoryFlow/StoryBatches.h"

#include "Models/Mail/MailRequests.h"
#include "Models/ModelManager.h"
#include "Models/Newcomer/NewcomerModelManager.h"
#include "Models/Stores.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"

namespace story_batches {
namespace {

/// Whether reading a ticket may achieve a newcomer mission.
bool awaitsNewcomerTickets() {
    const auto missions = ModelManager::getInstance()->getNewcomerModelManager()->getNewcomerModelMap();
    // A mission that is absent from the map counts as not open, just like an achieved one. One
    // open mission of the two is enough for a true result.
    const auto isOpen = [&](int id) {
        const NewcomerModel* mission = recordAt(missions, id);
        return mission && !mission->getIsAchieve();
    };
    return isOpen(NewcomerModel::kFirstTickets) || isOpen(NewcomerModel::kMoreTickets);
}

}  // namespace

// Only Main is swapped for Tutorial, and only until the tutorial is finished; other kinds pass
// unchanged. The ticket and chapter requests share the same key, so both ask about the same story.
VariantList nextTicket(StoryType type) {
    const StoryType key = type == StoryType::Main && !stores::isTutorialFinished() ? StoryType::Tutorial : type;
    const VariantMap data = {{protocol::key::kStoryKey, static_cast<int>(key)}};
    return {Request::getRequestParam(action::kNextTicket, data), Request::getRequestParam(action::kNextChapter, data)};
}

// The completion comes first and the reads after it. Tutorial progress and newcomer missions
// exclude each other: the missions are not even looked at before the tutorial is finished. After
// it, an open mission adds kNewcomerTop and kGetPresent to the list, and without one neither is
// requested.
VariantList completeTicket(int ticketId) {
    VariantList requests = {
        Request::getRequestParam(action::kCompleteTicket, {{protocol::key::kTicketMstId, ticketId}})};
    Request::append(requests, {action::kBadge, action::kStatus, action::kStoryStatus});
    if (!stores::isTutorialFinished()) {
        Request::append(requests, {action::kGetTutorialProgress});
    } else if (awaitsNewcomerTickets()) {
        Request::append(requests, {action::kNewcomerTop, action::kGetPresent});
    }
    Request::append(requests, {action::kMypage, action::kGetGacha});
    return requests;
}

VariantList refreshesAfter(StoryMissionType mission) {
    using enum ::StoryMissionType;
    VariantList requests;
    switch (mission) {
        case TicketRecovery:
            Request::append(requests, {action::kStatus, action::kGetTutorialProgress, action::kBadge});
            break;
        case MyPageAppear:
            Request::append(requests, {action::kMypage, action::kFooter, action::kStatus, action::kGetTutorialProgress,
                                       action::kBadge});
            break;
        case TutorialFinished:
            Request::append(requests, {action::kStatus, action::kMypage, action::kFooter, action::kBadge});
            // The letters request comes ready-made rather than as an action, so it is pushed by
            // itself, which splits the appends around it to keep it ahead of kGetPresent.
            requests.push_back(requests::letters());
            Request::append(requests, {action::kGetPresent});
            break;
        case BothRouteFavorableMax:
            Request::append(requests, {action::kStatus, action::kMypage, action::kBadge, action::kSpecialStory});
            break;
        // Missions without a case of their own refresh just the status.
        default: Request::append(requests, {action::kStatus});
    }
    return requests;
}

VariantList askMission(int missionId) {
    return {Request::getRequestParam(action::kMission, {{protocol::key::kMissionId, missionId}})};
}

}  // namespace story_batches
