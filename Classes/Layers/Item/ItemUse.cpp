/*
 * Works out what using some number of an owned item would do, whether that is allowed, and which
 * requests carry it out. The constructor records the player's values once; `getTo` and the love
 * getters add the gain of `count` to that record, while limits such as the stamina maximum are
 * read from the models on each call. Changing `count` is thus enough for a new preview, but once a
 * use has changed the player's values, a new object is needed.
 */
#include "Layers/Item/ItemUse.h"

#include "Layers/Item/ItemPopupParts.h"
#include "Models/Campaign/CampaignModelManager.h"
#include "Models/LoginBonus/LoginBonusModelManager.h"
#include "Models/ModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventRequests.h"
#include "Models/ScenarioEvent/User/ScenarioEventUserModelManager.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"

using item_popup::currentEventId;
using item_popup::user;

namespace {

using Type = UseItemPopupType;

constexpr int kFullLove = 100;

const ScenarioEventUserModel& eventUser() {
    return *ScenarioEventModelManager::getInstance()->getScenarioEventUserModelManager()->getScenarioEventUserModel();
}

bool hasEventPartner() {
    return eventUser().getIsEntryFlg() &&
           eventUser().getUserStatus() != ScenarioEventUserModel::ScenarioEventUserStatus::NoPartner;
}

// A bonus list of 20 entries with a login count of 13 leaves 7. A negative id or a missing model
// gives 0.
int stampsLeft() {
    LoginBonusModelManager* bonuses = ModelManager::getInstance()->getLoginBonusModelManager();
    const LoginBonusModel* bonus = bonuses->getLoginBonusId() < 0 ? nullptr : bonuses->getLoginBonusModel();
    return bonus ? static_cast<int>(bonus->getItemInfoList().size()) - bonuses->getLoginCount() : 0;
}

}  // namespace

ItemUse::ItemUse(UseItemPopupType useType, ItemModel* ownedItem)
    : type(useType), item(ownedItem), fromLoveA(user()->getLovePA()), fromLoveB(user()->getLovePB()) {
    from = getCurrentValue();
    // With a limit of 5, 3 tickets held and 4 items owned, the start is min(4, 5 - 3) = 2. At the
    // limit that would be 0, so it is raised to 1, and `canUse` then refuses.
    if (type == Type::StoryTicket)
        count = std::max(1, std::min(item->getCount(), user()->getMaxUseStoryTicket() - from));
}

Variant ItemUse::useRequest(int itemId, int count) {
    return Request::getRequestParam(action::kUseItem,
                                    {{protocol::key::kItemMstId, itemId}, {protocol::key::kItemCount, count}});
}

bool ItemUse::isEventEntered() {
    return eventUser().getIsEntryFlg();
}

bool ItemUse::isStamina() const {
    return type == Type::Stamina || type == Type::StaminaFromMiniGame || type == Type::StaminaFromEventMiniGame;
}

bool ItemUse::isQueenDegree() const {
    return type == Type::QueenDegreeA || type == Type::QueenDegreeB || type == Type::QueenDegreeBoth;
}

int ItemUse::getCurrentValue() const {
    switch (type) {
        case Type::StoryTicket: return user()->getStoryTicketCount();
        case Type::EleganceUp: return user()->getMiniGamePoint();
        case Type::GachaPoint: return user()->getGachaPoint();
        case Type::RoomStorageUp: return user()->getMaxRoomCount();
        case Type::GardenStorageUp: return user()->getMaxGardenCount();
        case Type::BeautyUp: return eventUser().getEventParameter();
        // Queen degree types give 0 here, because their values are kept in `fromLoveA` and
        // `fromLoveB`.
        default: return isStamina() ? user()->getStaminaPoint() : 0;
    }
}

int ItemUse::getTo() const {
    const int to = from + getGain();
    if (type == Type::StoryTicket) return std::min(to, user()->getMaxUseStoryTicket());
    return isStamina() ? std::min(to, user()->getMaxStaminaPoint()) : to;
}

int ItemUse::getLowestRaisedLove() const {
    // An item for both counts by the lower value, so it stays usable until both are full: 100 and
    // 60 give 60.
    if (type == Type::QueenDegreeBoth) return std::min(fromLoveA, fromLoveB);
    return type == Type::QueenDegreeA ? fromLoveA : fromLoveB;
}

int ItemUse::getMaxCount() const {
    const int owned = item->getCount();
    const int effect = item->getEffect();
    if (type == Type::StoryTicket) return std::min(owned, user()->getMaxUseStoryTicket());
    if (isQueenDegree()) {
        // The division rounds up: from 70 with an effect of 20 it is (30 + 19) / 20 = 2 items, the
        // second ending at 110. An effect of 0 must be caught before it becomes the divisor.
        return effect > 0 ? std::min(owned, (kFullLove - getLowestRaisedLove() + effect - 1) / effect) : 0;
    }
    // Type Other covers several kinds, so `getLv1` tells them apart: Other is limited by the
    // stamps left, Fever to one at a time, and the rest by the stock alone.
    if (type == Type::Other && item->getLv1() == ItemLv::Other) return std::min(owned, stampsLeft());
    return type == Type::Other && item->getLv1() == ItemLv::Fever ? 1 : owned;
}

bool ItemUse::canUse() const {
    // Of stamina and love, the last item may pass the limit; one more may not.
    const int gainBeforeLast = getGain() - item->getEffect();
    if (isQueenDegree()) return item->getEffect() > 0 && getLowestRaisedLove() + gainBeforeLast < kFullLove;
    // From 80 of 100 with an effect of 50, one item passes (80 < 100) and two do not (130).
    if (isStamina()) return from + gainBeforeLast < user()->getMaxStaminaPoint();
    if (type == Type::StoryTicket) {
        // `getMaxCount` leaves out the tickets already held, so a count it allows can still be too
        // high: with 3 held and a limit of 5, a gain of 3 is refused here.
        return from < user()->getMaxUseStoryTicket() && from + getGain() <= user()->getMaxUseStoryTicket();
    }
    if (type == Type::BeautyUp) return !currentEventId() || hasEventPartner();
    if (type == Type::Other && item->getLv1() == ItemLv::Other) return getGain() <= stampsLeft();
    if (type == Type::Other && item->getLv1() == ItemLv::Fever) {
        // The conditions apply only while an event is available; then the player needs a partner
        // and must have no fever set.
        return !currentEventId() || (hasEventPartner() && eventUser().getFeverID() == ScenarioEventUserModel::kNoFever);
    }
    return true;
}

std::string ItemUse::getItemTypeString() const {
    switch (type) {
        case Type::StoryTicket: return "ストーリーチケット";
        case Type::EleganceUp: return "エレガンス";
        case Type::GachaPoint: return "ガチャpt";
        case Type::RoomStorageUp: return "部屋保存枠";
        case Type::GardenStorageUp: return "庭保存枠";
        case Type::Other: return "その他";
        case Type::BeautyUp: return "ビューティー";
        default: return isStamina() ? "体力" : isQueenDegree() ? "クイーン度" : "";
    }
}

std::string ItemUse::getAdditionalString() const {
    if (type == Type::StoryTicket) return "※ストーリーチケットは5枚以上持てません";
    if (type == Type::EleganceUp) return item_popup::eleganceHint();
    if (isStamina()) return "※体力は100以上回復できません";
    if (!isQueenDegree()) return "";
    // While the letter mission is on and nothing is lacking, the line stays empty and the limit is
    // not mentioned.
    return user()->isMission(StoryMissionType::LetterAnnouncement) ? item_popup::letterHint()
                                                                   : "※クイーン度はそれぞれ100以上上げられません";
}

VariantList ItemUse::makeBatch() const {
    VariantList batch{useRequest(item->getItemId(), count)};
    Request::append(batch, {action::kItem, action::kStatus, action::kBadge, action::kMaxvalue});
    // Without a running event these requests are left out, as they need its id.
    if (const auto eventId = needsEvent() ? currentEventId() : std::nullopt) {
        requests::appendInEvent(batch,
                                {action::kEventTop, action::kEventStatus, action::kEventSelectableChara,
                                 action::kEventMypage, action::kEventStoryStatus},
                                *eventId);
    }
    if (item->getLv1() == ItemLv::Other) Request::append(batch, {action::kLoginstamp});
    // A campaign item leads to its campaign's page, which only the campaign's status names.
    if (item->getLv1() == ItemLv::Campaign) {
        ModelManager::getInstance()->getCampaignModelManager()->addRoundCampaignStatusRequests(batch);
    }
    return batch;
}
