/*
 * Makes the special panel's page of early-clear rewards and keeps its countdowns. page matches the
 * special item records with the event's bonuses and hands the gold and silver ones to addButton,
 * which sets up each button from state and remembers it in rewards_. From then on tick works on
 * rewards_ alone and does not read the records again, so the time shown is the time left when the
 * page was built, less one second for each tick.
 */
#include "Layers/ScenarioEvent/Home/ItemInformationEarlyClear.h"

#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Tags.h"
#include "Layers/ScenarioEvent/Home/ItemInformationPageList.h"
#include "Layers/ScenarioEvent/Home/ItemInformationPages.h"
#include "Models/Appeal/AppealImageModel.h"
#include "Models/ScenarioEvent/ScenarioEventBonusModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventSpecialItemModelManager.h"
#include "UtilClasses/CommonUtility.h"

using engine::Node;

namespace {

using BonusType = ScenarioEventBonusModel::ScenarioEventBonusType;
using ButtonType = LayerScenarioEventItemInformation::EarlyClearButtonType;

constexpr int kNoAppeal = -1;
/// The stored text keeps a backspace where the hours go.
constexpr char kTitle[] = "時間\b以内にクリアで特典GET♪";

}  // namespace

// A reward already earned is settled first, so its time limit no longer matters. For one not yet
// earned, a limit of 90 gives a live button and a countdown from 90, while 0 gives the closing
// words and a dead button.
ItemInformationEarlyClear::State ItemInformationEarlyClear::state(const ScenarioEventSpecialItemModel& record) {
    using Transition = Panel::EarlyClearButtonTransitionType;
    if (record.getGetFlg()) {
        if (record.getReceivePresentFlg()) return {"GETしました!", Transition::None, false, 0};
        return {"プレゼントBOXへ♪", Transition::PresentBox, true, 0};
    }
    const int left = record.getLimitTime();
    if (left < 1) return {"終了しました", Transition::None, false, 0};
    return {"残り" + CommonUtility::convertTimeFromInt(left), Transition::ItemList, true, left};
}

std::optional<ItemInformationEarlyClear::Page> ItemInformationEarlyClear::page(int eventId,
                                                                               const ScenarioEventCommonModel& look) {
    // A later record of the same reward takes the place of an earlier one.
    std::map<BonusType, std::pair<const ScenarioEventBonusModel*, const ScenarioEventSpecialItemModel*>> found;
    // The map has at most one entry per bonus type, and special items of other types are left out.
    for (const ScenarioEventSpecialItemModel* record : ScenarioEventModelManager::getInstance()
                                                           ->getScenarioEventSpecialItemModelManager()
                                                           ->getScenarioEventSpecialItemModelList()) {
        const auto* bonus =
            ScenarioEventBonusModelManager::getScenarioEventBonusModelByBonusID(eventId, record->getSpecialItemType());
        const BonusType type = bonus->getBonusType();
        if (type == BonusType::EarlyClearGold || type == BonusType::EarlyClearSilver) found[type] = {bonus, record};
    }
    // Without a gold or a silver record there is no page at all, rather than an empty one.
    if (found.empty()) return std::nullopt;

    Page page{ItemInformationPages::blank(), kTitle};
    if (const auto gold = found.find(BonusType::EarlyClearGold); gold != found.end()) {
        addButton(page.node, ButtonType::Gold, *gold->second.second, look);
    }
    if (const auto silver = found.find(BonusType::EarlyClearSilver); silver != found.end()) {
        addButton(page.node, ButtonType::Silver, *silver->second.second, look);
        // Only the silver bonus can replace the standard title, and only when it names an appeal
        // that has a picture; otherwise kTitle stays.
        if (const int appeal = silver->second.first->getAppealID(); appeal != kNoAppeal) {
            if (const AppealImageModel* image = ItemInformationPageList::firstAppealImage(appeal)) {
                page.title = image->getMessageText();
            }
        }
    }
    return page;
}

void ItemInformationEarlyClear::addButton(Node* page, ButtonType type, const ScenarioEventSpecialItemModel& record,
                                          const ScenarioEventCommonModel& look) {
    const bool isGold = type == ButtonType::Gold;
    const std::string on = isGold ? look.getEarlyFirstClearItemOn() : look.getEarlyLastClearItemOn();
    const std::string off = isGold ? look.getEarlyFirstClearItemOff() : look.getEarlyLastClearItemOff();
    const auto [button, label] =
        ItemInformationPages::addEarlyClearButton(page, isGold, record.getGlayOutFlg() ? off : on);
    // Without a button, the reward's slot in rewards_ is left as it was, and tick skips a slot
    // that has no button.
    if (!button) return;

    const State now = state(record);
    label->setString(now.text);
    button->setTouchEnable(now.isTouchable);
    // The tag carries the transition to the tap handler, which reads it back when the button is
    // pressed. Anything else that sets this tag would change where the button leads.
    button->setTag(static_cast<int>(now.transition));
    onTap(button, [this, type, button = button] {
        panel_.onPushEarlyClearItemButton(type, static_cast<Panel::EarlyClearButtonTransitionType>(button->getTag()));
    });
    // Gold is slot 0 and silver slot 1. The off picture is kept whatever the button shows now,
    // because tick needs it when the time runs out.
    rewards_[isGold ? 0 : 1] = {button, label, now.countdown, now.countdown > 0, off};
}

void ItemInformationEarlyClear::tick() {
    for (Reward& reward : rewards_) {
        if (!reward.isRunning || !reward.button) continue;
        // From 2 seconds, the first tick shows 1 left and the second reaches 0 and turns the
        // reward off. Its seconds then stay at 0, so isCountingDown turns false once the other
        // reward is done too.
        if (--reward.seconds < 1) {
            reward.isRunning = false;
            reward.button->changeSprite(reward.offPicture, reward.offPicture, "");
            reward.button->setTouchEnable(false);
            reward.label->setString("終了しました");
        } else {
            reward.label->setString("残り" + CommonUtility::convertTimeFromInt(reward.seconds));
        }
    }
}
