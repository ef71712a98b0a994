#include "Layers/Story/StoryTicket.h"

#include "Layers/StoryFlow/StoryController.h"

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
    if (type != StoryType::Other && !isPushed) return type == StoryType::Main ? WayOut::Report : WayOut::Unexpected;
    if (static_cast<TicketEnd>(endType) == TicketEnd::MyPage) return WayOut::MyPage;
    if (static_cast<TicketEnd>(endType) == TicketEnd::Newcomer) return WayOut::NewcomerTop;
    if (!actionUrl.empty()) return WayOut::ActionUrl;
    return isEvent() ? WayOut::Report : WayOut::Previous;
}
