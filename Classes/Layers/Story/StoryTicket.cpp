/*
 * Holds what the story screen was asked to play and answers questions about it: where to start,
 * whether to ask first, which recorded answer to apply and where to go at the end. `from` fills
 * the ticket from the screen's arguments. The other methods combine those fields with the stored
 * configuration, the user and the API model.
 */
#include "Layers/Story/StoryTicket.h"

#include "Layers/StoryFlow/StoryController.h"
#include "Models/ModelManager.h"
#include "Models/Stores.h"
#include "Models/Story/StoryAPIModel.h"
#include "Models/Story/StoryModelManager.h"
#include "Models/Story/StorySceneModel.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/Print.h"
#include "UtilClasses/UserConfig.h"

StoryTicket StoryTicket::from(const VariantMap& arguments) {
    return {.chapterId = getInt(arguments, "chapter_id"),
            .id = getInt(arguments, "ticket_id"),
            .type = static_cast<StoryType>(getInt(arguments, "story_type")),
            .scenarioEventId = getInt(arguments, "is_scenarioevent", kNoEvent),
            .resumes = getBool(arguments, "will_load_history"),
            .isPushed = getBool(arguments, "will_pop_layer"),
            .endType = getInt(arguments, "ticket_end_type", -1),
            .actionUrl = getString(arguments, "url")};
}

StoryTicket::WayOut StoryTicket::wayOut() const {
    using TicketEnd = StoryController::TypeTicketEnd;
    // A ticket of a type besides `Other` that was not pushed is settled here. The lines below
    // therefore see only pushed tickets and those of type `Other`.
    if (type != StoryType::Other && !isPushed) return type == StoryType::Main ? WayOut::Report : WayOut::Unexpected;
    if (static_cast<TicketEnd>(endType) == TicketEnd::MyPage) return WayOut::MyPage;
    if (static_cast<TicketEnd>(endType) == TicketEnd::Newcomer) return WayOut::NewcomerTop;
    // The end type outranks the address, and the address outranks the event. An event ticket with
    // an address takes `ActionUrl`, unless its end type named a page above.
    if (!actionUrl.empty()) return WayOut::ActionUrl;
    return isEvent() ? WayOut::Report : WayOut::Previous;
}

std::optional<int> StoryTicket::sceneToResume(const StoryModelManager& script) const {
    const int stored = UserConfig::getInstance()->getStorySceneID(isEvent());
    // A stored first scene counts as nothing to resume, since starting there is the same as
    // starting over. An id the script does not know is refused too.
    if (!resumes || stored == script.getFirstSceneID() || !script.isSceneIDValid(stored)) return std::nullopt;
    return stored;
}

bool StoryTicket::asksWhereToResume() const {
    return resumes && stores::user()->getStoryStatus() != UserModel::StoryStatus::Reading;
}

std::optional<int> StoryTicket::takeRecordedAnswer(const StorySceneModel& scene) const {
    StoryAPIModel* story = ModelManager::getInstance()->getStoryAPIModel();
    // The server's record of an answer is about the ticket that it last named.
    const int answered = story->getSelectedChoiceID();
    // The record is left in place when it belongs to another ticket, so that ticket can still take
    // it.
    if (answered == -1 || story->getTicketID() != id) return std::nullopt;
    // Cleared before the search, so a record is used at most once, even when it matches no choice.
    // With a recorded answer of 2, the choice whose answer number is 2 supplies the next scene.
    story->setSelectedChoiceID(-1);
    if (const ChoiceModel* choice = findRecord(scene.getChoices(), &ChoiceModel::getAnswerNo, answered))
        return choice->getNextSceneID();
    Print::error("選択肢自動的LOADのとき、不正なnextSIDが当たります");
    return std::nullopt;
}
