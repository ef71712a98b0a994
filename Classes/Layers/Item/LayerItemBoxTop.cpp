/*
 * Shows one button per entry of `kCategories` and sends taps on them to the use flows of
 * `ItemPopupManager`. The layer passes itself as the delegate; after the use of an Other item,
 * `didUseItem` can start the login bonus animation, which hides the bars around the layer and
 * shows them again at its end. On the first visit a guide starts as the layer comes in, moves on
 * to the shop button in `goNextStep`, and is marked as seen in `finishedTutorial`.
 */
#include "Layers/Item/LayerItemBoxTop.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/Buttons/GlobalNavigationButton.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Tags.h"
#include "Layers/Item/ItemPopupManager.h"
#include "Layers/Item/PurchaseItemPopup.h"
#include "Layers/Shared/TutorialBaseLayer.h"
#include "Models/Gacha/GachaDataManager.h"
#include "Models/Item/ItemModelManager.h"
#include "Models/LoginBonus/LoginBonusModelManager.h"
#include "Models/ModelManager.h"
#include "layouts/item/use.h"

namespace {

using Purchase = PurchaseItemPopupType;
using Top = layout::item::Top;
using Guide = layout::item::TopGuide;

constexpr auto kGuide = UserConfig::TutorialFirstAccessType::ItemTop;
constexpr int kGuideSteps = 2;

/// A button works when the player owns one of its kinds, or one of its catalogues has something on sale.
struct Category {
    // Must not be empty: `isAvailable` reads the first kind, and a tap passes that one on.
    std::vector<ItemLv> kinds;
    std::vector<Purchase> catalogues;
};

// The order counts, since the index picks both the spot and the picture: the first entry takes
// shop_item_button_1.png, so moving a row means renumbering pictures.
const Category kCategories[] = {
    {{ItemLv::StoryTicket}, {Purchase::StoryTicket}},
    {{ItemLv::StaminaRecovery}, {Purchase::Stamina}},
    {{ItemLv::RoomStorageUp}, {Purchase::RoomStorageUp}},
    {{ItemLv::ChangePartner}, {Purchase::ChangePartner}},
    {{ItemLv::EleganceUp}, {Purchase::EleganceUp}},
    {{ItemLv::QueenDegreeBoth}, {Purchase::QueenDegreeBoth, Purchase::QueenDegreeB, Purchase::QueenDegreeA}},
    {{ItemLv::GachaPoint}, {Purchase::GachaPoint}},
    {{ItemLv::GachaMedal}, {Purchase::GachaMedal}},
    {{ItemLv::BeautyUp}, {Purchase::BeautyUp}},
    {{ItemLv::Other, ItemLv::Fever}, {Purchase::Other}},
};
// A category's button stands at the spot of its place, the spots' tags following each other row by row.
static_assert(std::size(kCategories) == Top::kFirstRowCount + Top::kSecondRowCount + Top::kThirdRowCount);
static_assert(Top::kSecondRow == Top::kFirstRow + Top::kFirstRowCount &&
              Top::kThirdRow == Top::kSecondRow + Top::kSecondRowCount);

// The partner button is on whatever the player owns. For the others `||` stops at an owned item,
// so the catalogues are asked for only when there is none.
bool isAvailable(const Category& category) {
    return category.kinds.front() == ItemLv::ChangePartner ||
           !ModelManager::getInstance()->getItemModelManager()->getOwnItemsByLv1(category.kinds).empty() ||
           std::ranges::any_of(category.catalogues,
                               [](Purchase type) { return !PurchaseItemPopup::getCatalogue(type).empty(); });
}

}  // namespace

bool LayerItemBoxTop::initWithParentScene(Navigator* scene) {
    if (!BaseLayerMain::initWithParentScene(scene)) return false;
    setCommonLayerConfig(kCommonFrame);
    setBackground("itembox/itembox_background.png");
    addTopBtnLayer();
    return true;
}

void LayerItemBoxTop::addTopBtnLayer() {
    for (int index = 0; const Category& category : kCategories) {
        auto* button = KRTButton::create(engine::format("shop/item/shop_item_button_%d.png", index + 1));
        arrange(Top::kPath, {{Top::kFirstRow + index, button}}, {{}, getLayerSize()});
        button->setTouchEnable(isAvailable(category));
        onTap(button, [this, kind = category.kinds.front()] { didTapCategory(kind); });
        addChild(button);
        ++index;
    }
}

void LayerItemBoxTop::didTapCategory(ItemLv kind) {
    // Storage goes through a notice first; after its OK the manager itself chooses between room
    // and garden items.
    if (kind == ItemLv::RoomStorageUp) {
        didTapAvatarStorageUp();
    } else if (kind == ItemLv::Other) {
        // A single kind would list its own items alone, so Other goes with Fever and Campaign to
        // the overload that merges them.
        ItemPopupManager::getInstance()->showUseItemFlow({ItemLv::Other, ItemLv::Fever, ItemLv::Campaign}, this);
    } else {
        ItemPopupManager::getInstance()->showUseItemFlow(kind, this);
    }
}

void LayerItemBoxTop::didTapAvatarStorageUp() {
    using Notice = layout::item::StorageNotice;
    Popup* notice = Popup::open<Notice>("注意事項");
    if (!notice) return;
    notice->hideCloseButton();
    notice->closeOnTap(Notice::kOk, engine::guarded(this, [this] {
                           ItemPopupManager::getInstance()->showUseItemFlow(ItemLv::RoomStorageUp, this);
                       }));
}

void LayerItemBoxTop::onPushTitleBarBackButton(Ref*) {
    // Ignored while an action runs on this layer, so that a pop does not start in the middle of
    // it.
    if (getNumberOfRunningActions() == 0) popLayer();
}

void LayerItemBoxTop::didUseItem(ItemLv kind, ItemLv2) {
    if (kind != ItemLv::Other) return;
    const std::vector<int> days = ModelManager::getInstance()->getLoginBonusModelManager()->getRecieveLoginCountList();
    // An empty list leaves nothing to show, so `grant` is called only with at least one day.
    if (!days.empty()) LoginBonusFlash::grant(this, this, days, true);
}

void LayerItemBoxTop::didTapEventGachaButton() {
    const auto gachas = ModelManager::getInstance()->getGachaDataManager()->getEventGachaModelList();
    if (gachas.empty()) return;
    replaceLayerAsRootLayer(LayerType::EventGacha, VariantMap{{"GachaID", gachas.front()->getGachaID()}});
}

void LayerItemBoxTop::startLoginBonusFlash() {
    hideStatusAreaAndTitleBar(false);
    hideGlobalNavigation(false);
}

// Undoes `startLoginBonusFlash`; without it the bars and the navigation would stay hidden.
void LayerItemBoxTop::finishLoginBonusFlash() {
    showStatusAreaAndTitleBar(true);
    showGlobalNavigation(true);
}

void LayerItemBoxTop::transitionLayerAnimationWillStart(bool incoming) {
    if (!incoming || UserConfig::getInstance()->getFirstAccess(kGuide)) return;
    const Rect screen{{}, getLayerSize()};
    const Vec2 speaker = spotRect(Guide::kPath, Guide::kSpeaker, screen).origin;
    const Rect balloon = spotRect(Guide::kPath, Guide::kBalloon, screen);
    // The balloon is given by its distance to the left of the speaker: a speaker at 500 and a
    // balloon edge at 120 give 380.
    guide_ = TutorialBaseLayer::startFirstVisit(kGuide, getParentScene(), this, kGuideSteps, speaker,
                                                speaker.x - balloon.minX(), balloon.size.width);
}

void LayerItemBoxTop::goNextStep(int) {
    // The step number is not read, which suits a `kGuideSteps` of 2 with its single move. More
    // steps would need a branch here.
    if (!guide_) return;
    guide_->setCharacterPosition(spotRect(Guide::kPath, Guide::kShopSpeaker, getContentRect()).origin);
    const Rect balloon = spotRect(Guide::kPath, Guide::kShopBalloon, getContentRect());
    guide_->showBalloonAndLabelByModel(TutorialBaseLayer::balloonType::Left, balloon.origin, balloon.size.width);
    // The hole has to surround the shop button before `getEffectRect` is read, because the arrow's
    // spot is worked out inside that rectangle.
    guide_->setRectByNode(getGlobalNavigationButton(GlobalNavigationButtonType::Shop));
    const Rect hole = guide_->getEffectRect();
    guide_->pointArrow(TutorialBaseLayer::arrowType::DownLeft, spotRect(Guide::kPath, Guide::kShopArrow, hole).origin);
}

void LayerItemBoxTop::finishedTutorial() {
    UserConfig::getInstance()->completedFirstAccess(kGuide);
}
