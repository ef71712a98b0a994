#include "server/features/story/Partner.h"

#include "server/features/Items.h"
#include "server/features/story/Path.h"

namespace server {
namespace {

constexpr int kLastCharacter = 12;
constexpr int kChangePartnerItem = 34;
constexpr int kPreviewChapter = 20;
constexpr int kReview = 1;

bool isLead(Call& call, int character) {
    return call.masters.find(kRouteMaster, "id", character, "leads");
}

int chosenLead(Call& call) {
    const int character = call.number(param::kCharaMstId);
    require(isLead(call, character), "このお相手はまだ選べません。");
    return character;
}

Json selectableChara(Call& call) {
    enum OpenType { kComingSoon = 0, kOpen = 2 };
    Json list = Json::array();
    for (int id = 1; id <= kLastCharacter; ++id)
        list.push_back({{out::kCharaMstId, id}, {out::kOpenType, isLead(call, id) ? kOpen : kComingSoon}});
    return {{out::kCharaList, list}};
}

/// The preview, the proposal and the first moments together are the three tickets of one chapter.
Json peeping(Call& call) {
    enum Type { kPreview, kProposal, kFirstMoments };
    const int type = call.number(param::kStoryType);
    if (type < kPreview || type > kFirstMoments) throw GameError::badRequest();
    const int lead = chosenLead(call), chapter = lead * 100 + kPreviewChapter;
    // Someone who has finished one lead's story and begins another's is asked for a review.
    const auto& clears = call.state<Story>().clears;
    const bool asksForReview =
        type == kFirstMoments && !clears.empty() && std::ranges::count(clears, lead, &Story::Clear::partner) == 0;
    return {{out::kChapterMstId, chapter},
            {out::kTicketMstId, chapter * 100 + type + 1},
            {out::kReviewingId, asksForReview ? kReview : -1}};
}

Json changeChara(Call& call) {
    const int partner = chosenLead(call);
    const Profile& profile = call.state<Profile>();
    Path path(call);
    if (path.step().mission != Mission::ChoosePartner) {
        // Asked again because the answer was lost.
        if (partner == profile.partner && !path.hasPassed("1-1")) return Json::object();
        require(path.step().isInRoute, "今はお相手を選べません。");
        takeItem(call, kChangePartnerItem, 1);
    }
    path.startLove(partner);
    return Json::object();
}

Json initStory(Call& call) {
    const Json& items = call.masters.list(kRouteMaster, "new_love_items");
    Path path(call);
    if (path.step().name != "new-partner") {
        require(path.step().canStartAgain, "まだ新しい恋をはじめられません。");
        for (const Json& item : items) giveItem(call, item.at("item_mst_id"), item.at("item_count"));
        path.startLove(kNoPartner);
    }
    return {{out::kItemList, items}};
}

}  // namespace

void addPartnerRules(Rules& rules) {
    rules.action("selectableChara", selectableChara);
    rules.action("peeping", peeping);
    rules.action("changeChara", changeChara);
    rules.action("initStory", initStory);
}

}  // namespace server
