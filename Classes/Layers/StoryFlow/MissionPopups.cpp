// The partner's presents and the checks of the queen degree.
#include "BaseClasses/Arrangement.h"
#include "BaseClasses/FavorableStatusBar.h"
#include "BaseClasses/Tags.h"
#include "Layers/Shared/Partner.h"
#include "Layers/StoryFlow/ColumnPopup.h"
#include "Layers/StoryFlow/MissionPopupManager.h"
#include "Layers/StoryFlow/PartnerPresentPopup.h"
#include "Layers/StoryFlow/StoryPlayer.h"
#include "Models/Mission/MissionModelManager.h"
#include "Models/Mission/MissionRequests.h"
#include "Models/ModelManager.h"
#include "Models/Stores.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/Network/AnswerKeys.h"
#include "UtilClasses/Network/SendBatch.h"
#include "layouts/story_flow/story_flow.h"

namespace {

using namespace layout::story_flow;

// Used by both checks of the queen degree, so their gauges start out from the same state.
FavorableStatusBar* makeGauge() {
    auto* gauge = FavorableStatusBar::create();
    gauge->update(false);
    return gauge;
}

}  // namespace

void MissionPopupManager::showParameterClearPresentReceivePopup(int presentId, const std::string& message) {
    const RefList<BaseItemModel> items = PartnerPresentPopup::itemsOf({presentId});
    // With nothing to show there would be no button to tap, so the callback runs directly and the
    // story does not stall. The other present popups do the same.
    if (items.empty()) return carryOn()();
    // The partner speaks under the hint, and the button stands closer under her.
    ColumnPopup* popup = PartnerPresentPopup::openNarrated(items);
    popup->hangNarratorAt(PresentNarrated::kNarrator, message, stores::user()->getCharaId())
        ->hang(PresentNarrated::kOk);
    popup->closeOnTap(PresentNarrated::kOk, carryOn());
}

void MissionPopupManager::secretEndFavorableMax(int presentId) {
    const RefList<BaseItemModel> items = PartnerPresentPopup::itemsOf({presentId});
    if (items.empty()) return carryOn()();
    ColumnPopup* popup = PartnerPresentPopup::openForOne(items);
    popup->hang(Present::kOk)->closeOnTap(Present::kOk, carryOn());
}

void MissionPopupManager::showCharaPresent(int presentId, StoryPlayer* storyPlayer) {
    // The callback must be set first, because `secretEndFavorableMax` runs it immediately when the
    // present has no item. It replaces any earlier button callback and stays set afterwards. The
    // guard watches an `engine::Ref`, hence the cast.
    setBtnCallback(
        engine::guarded(dynamic_cast<const engine::Ref*>(storyPlayer), [storyPlayer] { storyPlayer->goToRootEnd(); }));
    secretEndFavorableMax(presentId);
}

void MissionPopupManager::getMultiplePresentByCharacter(const VariantList& presents) {
    std::vector<int> ids;
    for (const Variant& present : presents) {
        // Entries that are not maps are skipped; the rest are shown together in one popup.
        if (present.isMap()) ids.push_back(getInt(present.asMap(), out::kPresentItemId));
    }
    const RefList<BaseItemModel> items = PartnerPresentPopup::itemsOf(ids);
    if (items.empty()) return carryOn()();
    ColumnPopup* popup = PartnerPresentPopup::openForMany(items);
    popup->hang(Present::kOk)->closeOnTap(Present::kOk, carryOn());
}

// The caller decides whether the check is passed; the text and the buttons follow `isSatisfied`,
// not the difference worked out here. With 100 required and 70 reached, the status reports 30
// missing. A passed check does not use that number.
void MissionPopupManager::showTurningPointCheckCharmPopup(int routeIndex, bool isSatisfied, int required) {
    const bool isPretty = routeIndex == 0;
    const std::string queen = isPretty ? "プリティクイーン" : "ロイヤルクイーン";
    const int shortfall = required - (isPretty ? stores::user()->getLovePA() : stores::user()->getLovePB());
    const std::string status = queen + (isSatisfied ? "度達成" : engine::format("度が%d足りないよ!", shortfall));

    // The three rows of buttons put theirs in the same places.
    static_assert(RouteButtons1::kCancel == RouteButtonsShort::kUseItem &&
                  RouteButtons1::kChoose == RouteButtonsShort::kOtherRoute &&
                  RouteButtons2::kCancel == RouteButtons1::kCancel && RouteButtons2::kChoose == RouteButtons1::kChoose);
    // Because the tags agree, the two names serve all three rows, and the code below need not know
    // which row was added.
    constexpr int kLeft = RouteButtons1::kCancel, kRight = RouteButtons1::kChoose;

    auto* popup = ColumnPopup::open<RouteCheck>(queen + "ルート選択", {queen, required, status});
    if (!isSatisfied) {
        popup->addLayout<RouteButtonsShort>();
    } else if (isPretty) {
        popup->addLayout<RouteButtons1>();
    } else {
        popup->addLayout<RouteButtons2>();
    }
    popup->hang(RouteCheck::kBefore)->hang(RouteCheck::kValue)->hang(RouteCheck::kAfter);
    popup->hangAt(RouteCheck::kGauge, makeGauge())->hang(RouteCheck::kCurrent)->hangRow({kLeft, kRight});
    const Callback useItem = engine::guarded(this, [this] { UseFavorableItem(false); });
    // The left button cancels a passed check and opens the items for a failed one. The right
    // button chooses the route when the check is passed and otherwise only closes the popup,
    // leaving the other route to the player.
    popup->closeOnTap(kLeft, isSatisfied ? nullptr : useItem);
    popup->closeOnTap(kRight, isSatisfied ? carryOn() : nullptr);
    turningPointPopup_ = popup;
}

void MissionPopupManager::hideTurningPointPopup() {
    // The pointer is weak, so calling this after the popup has closed does nothing.
    if (turningPointPopup_) turningPointPopup_->hide();
}

// The two degrees count together, and reaching the requirement exactly is enough: with 100
// required, 60 and 40 pass while 60 and 39 do not. `requiredFavorable_` has to be set beforehand.
bool MissionPopupManager::isFavorableSatisfy() const {
    return stores::user()->getLovePA() + stores::user()->getLovePB() >= requiredFavorable_;
}

std::string MissionPopupManager::letterShortfallText() const {
    return engine::format("クイーン度があと%d足りないよ！\nクイーン度をあげよう",
                          requiredFavorable_ - stores::user()->getLovePC());
}

void MissionPopupManager::showLetterAnnouncementPopup(int missionId) {
    const MissionModelManager* missions = ModelManager::getInstance()->getMissionModelManager();
    // Both members are set before anything else, since the check and the shortfall text read the
    // requirement, and the refresh and the final request need the mission later.
    missionId_ = missionId;
    requiredFavorable_ = missions->getLetterAnnouncementModel(missionId)->getRequiredFavorable();

    const bool isSatisfied = isFavorableSatisfy();
    const std::string status = isSatisfied ? "クイーン度達成！\nこのまま読み進めて手紙を貰おう" : letterShortfallText();
    auto* popup = ColumnPopup::open<LetterCheck>(isSatisfied ? "クイーン度達成" : "クイーン度未達成",
                                                 {getPartnerName(), requiredFavorable_, status});
    letterAnnouncementPopup_ = popup;
    letterGauge_ = makeGauge();
    popup->hang(LetterCheck::kBefore)->hang(LetterCheck::kValue)->hang(LetterCheck::kAfter);
    popup->hangAt(LetterCheck::kGauge, letterGauge_)->hang(LetterCheck::kCurrent);
    using Buttons = LetterButtonsShort;
    if (isSatisfied) {
        // The common button hangs as far under the status as the two buttons that it stands for.
        popup->addBtnOK();
        popup->hang(Popup::kOKButton, partNumber(Buttons::kPath, Buttons::kUseItem, "gap").value_or(0));
        // Tapping does not close the announcement. It stays up while the request runs and is
        // hidden by `sendRequestMisionnClear` when the answer arrives.
        onTap(popup, Popup::kOKButton, engine::guarded(this, [this] { sendRequestMisionnClear(); }));
    } else {
        popup->addLayout<Buttons>();
        popup->hangRow({Buttons::kUseItem, Buttons::kGoAhead});
        // The announcement also stays open under the item popup, so that using an item can bring
        // it up to date through `refreshLetterAnnouncementInsatisfy`.
        onTap(popup, Buttons::kUseItem, engine::guarded(this, [this] { UseFavorableItem(true); }));
        onTap(popup, Buttons::kGoAhead, engine::guarded(this, [this] { showLetterAnnouncementConfirm(); }));
    }
}

// Runs after an item was used. Reaching the requirement changes the title and the buttons, so the
// popup is replaced by a new one; short of it, the gauge and the text are updated in place.
void MissionPopupManager::refreshLetterAnnouncementInsatisfy() {
    if (!letterAnnouncementPopup_) return;
    if (isFavorableSatisfy()) {
        // Hidden before the new popup is shown, because showing it overwrites this pointer.
        letterAnnouncementPopup_->hide();
        showLetterAnnouncementPopup(missionId_);
    } else {
        letterGauge_->update(true);
        setText(letterAnnouncementPopup_, LetterCheck::kCurrent, letterShortfallText());
    }
}

void MissionPopupManager::showLetterAnnouncementConfirm() {
    auto* popup = ColumnPopup::open<LetterConfirm>(
        "最終確認", {"このまま進むと\n" + getPartnerName() + "からの手紙はもらえません\nよろしいですか？"});
    popup->hang(LetterConfirm::kMessage)->hangRow({LetterConfirm::kNo, LetterConfirm::kYes});
    // Declining closes just this confirmation and leaves the player at the announcement, where an
    // item can still be used.
    popup->closeOnTap(LetterConfirm::kNo);
    popup->closeOnTap(LetterConfirm::kYes, engine::guarded(this, [this] { sendRequestMisionnClear(); }));
}

// Both ways through the announcement end here: its OK button when the degree is reached, and the
// confirmation when the player gives up the letter. The mission sent is the one last announced.
void MissionPopupManager::sendRequestMisionnClear() {
    const auto done = [this] {
        carryOn()();
        // The callback has already run by now and may have taken the announcement down, so the
        // weak pointer is tested again.
        if (letterAnnouncementPopup_) letterAnnouncementPopup_->hide();
    };
    sendBatch(this, MissionModelManager::makeMissionCompleteApiArgument({{requests::kMissionId, missionId_}}),
              {.done = done});
}
