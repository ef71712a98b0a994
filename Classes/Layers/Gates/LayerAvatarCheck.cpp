/*
 * Shows a trial's two items on two tabbed pages, each with an appeal picture and a panel whose
 * button depends on the item's status. A worn item completes the mission, and any other leads to
 * the fitting room. The page number links the tabs, `itemIds_` and `actionButtons_`, so their
 * order must agree. On the first visit a guide in three steps is laid over the screen, which acts
 * as its delegate.
 */
#include "Layers/Gates/LayerAvatarCheck.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "Layers/Gates/GateParts.h"
#include "Layers/Shared/TutorialBaseLayer.h"
#include "Models/Appeal/AppealImageModelManager.h"
#include "Models/Avatar/AvatarItemDBHelper.h"
#include "Models/Mission/MissionModelManager.h"
#include "Models/ModelManager.h"
#include "Models/Story/StoryAPIModel.h"
#include "UtilClasses/Print.h"
#include "UtilClasses/UserConfig.h"
#include "layouts/gates/gates.h"

using Status = AvatarItemDBHelper::ItemStatus;

namespace {

// These values are indexes as well: the tab pictures and the item ids are listed in this order.
enum Page { kPremierPage, kNormalPage };
using TrialItem = layout::gates::TrialItem;
using Places = layout::gates::TrialSpots;
using GuidePlaces = layout::gates::TrialGuide;
/// The appeal's picture, which the code puts on the page.
constexpr int kAppeal = 200;
constexpr float kThumbnailScale = 0.9f;
constexpr auto kGuide = UserConfig::TutorialFirstAccessType::AvatarCheck;
/// The tabs and the item's panel; the appeal has the rest, and the borders too where it is this high.
constexpr float kHeaderHeight = 420;
constexpr float kBorderedSpareHeight = 460;
/// The fitting room's "layer_type" for this screen.
constexpr int kOpenedByTrial = 1;

/// Where a spot of the guide lies, counted from `frame`.
Rect guideSpot(int tag, const Rect& frame) {
    return spotRect(GuidePlaces::kPath, tag, frame);
}

// The worn item offers the challenge and an owned one offers to be put on. Every other status
// falls through to the trial purchase.
const char* actionPicture(Status status) {
    if (status == Status::Worn) return "story/para_check/story_para_check_button_challenge_2.png";
    return status == Status::Owned ? "avatar/avatar_button_wear_clothes.png"
                                   : "shop/avatar/shop_avatar_button_try_purchase.png";
}

/// An item need not be sold in both currencies.
std::string priceText(int price) {
    return price > 0 ? std::to_string(price) : "-";
}

}  // namespace

bool LayerAvatarCheck::initWithArguments(VariantMap arguments, Navigator* scene) {
    if (!initGate(std::move(arguments), scene, kCommonFrame)) return false;
    // The result is used directly, so the mission must have an avatar check.
    const AvatarCheckModel* trial =
        ModelManager::getInstance()->getMissionModelManager()->getAvatarCheckModelByID(getMissionId());
    itemIds_ = {trial->getPremiumItemID(), trial->getNormalID()};

    const Rect& content = getContentRect();
    const Vec2 appealCenter = spotRect(Places::kPath, Places::kAppeal, content).origin;
    gate::addPicture(this, kCommonBackground, content.center());
    addPages({{{"story/avatar_check/story_avatar_check_button_premier_on.png",
                "story/avatar_check/story_avatar_check_button_premier_off.png"},
               {"story/avatar_check/story_avatar_check_button_normal_on.png",
                "story/avatar_check/story_avatar_check_button_normal_off.png"}}},
             spotRect(Places::kPath, Places::kTabs, content).origin.y, appealCenter.y);
    // An id of -1 is only logged, and the pages are still built.
    if (ModelManager::getInstance()->getStoryAPIModel()->getAppealID() == -1) Print::error("訴求画像IDエラー");
    for (const Page page : {kPremierPage, kNormalPage}) {
        // Appeal positions count from 1 and pages from 0, so the premier page asks for position 1
        // and the normal page for 2. A page without an appeal simply has no picture, which the
        // guide allows for in `goNextStep`.
        if (const AppealImageModel* appeal = gate::findAppeal(page + 1, 1))
            gate::addPicture(getPage(page), appeal->getImagePath(), appealCenter)->setTag(kAppeal);
        addItemPanel(page);
    }
    // The two constants add up to 880: a content height of exactly 880 gets no borders, a greater
    // one does.
    if (content.size.height - kHeaderHeight > kBorderedSpareHeight) addBorders(layout::gates::BorderSpots::kBelowPanel);
    return true;
}

void LayerAvatarCheck::addItemPanel(int page) {
    const AvatarItemModel* item = AvatarItemDBHelper::getAvatarItem(itemIds_[page]);
    // Without the item the page has no panel, and its entry in `actionButtons_` stays unset, which
    // is why `checkAvatarStatus` tests it.
    if (!item) return;
    const char* background = page == kPremierPage ? "story/avatar_check/story_avatar_check_background_premier.png"
                                                  : "story/avatar_check/story_avatar_check_background_normal.png";
    // The panel hangs from the lower edge of the tabs, so the pages must have been added before.
    // The values fill the layout's placeholders and have to keep its order.
    Node* panel = gate::addLayout(getPage(page), TrialItem::kPath,
                                  {background, item->getName(), item->getCharm(), priceText(item->getPricePoint()),
                                   priceText(item->getPriceGold())},
                                  {0, getTabsRect().minY()}, anchor::kTopLeft);
    putInPlace(panel, TrialItem::kThumbnail, item->getThumbnailImage())->setScale(kThumbnailScale);
    // Both prices are filled in on both pages, but the gold price is visible on the normal page
    // alone.
    setShown(panel, TrialItem::kGoldPrice, page == kNormalPage);
    actionButtons_[page] = findByTag<KRTButton>(panel, TrialItem::kAction);
    onTap(panel, TrialItem::kAction, [this, page] { didTapTry(page); });
}

void LayerAvatarCheck::willAppear() {
    setTitleBar("アバター試練", false);
    // Asked again at each appearance, because the item's status may have changed in the fitting
    // room.
    checkAvatarStatus();
}

void LayerAvatarCheck::checkAvatarStatus() {
    for (const Page page : {kPremierPage, kNormalPage}) {
        const char* picture = actionPicture(AvatarItemDBHelper::getAvatarItemStatus(itemIds_[page]));
        if (actionButtons_[page]) actionButtons_[page]->changeSprite(picture, picture, "");
    }
}

void LayerAvatarCheck::didTapTry(int page) {
    // The request's numbering runs against that of the pages: page 0, premier, is sent as 1, and
    // page 1, normal, as 0.
    const int selection = page == kPremierPage ? 1 : 0;
    // The status is read afresh at the tap, so the choice does not depend on the picture that the
    // button happens to show.
    if (AvatarItemDBHelper::getAvatarItemStatus(itemIds_[page]) == Status::Worn) {
        send(makeCompletion({{protocol::key::kSelectAvatar, selection}}),
             {.done = [this] { replaceLayer(LayerType::AvatarClear, false); }});
    } else {
        // The fitting room receives the mission and the selection along with the item, the same
        // two values that the completion above is made from.
        pushLayer(LayerType::FittingRoom, {{"item_id", itemIds_[page]},
                                           {"layer_type", kOpenedByTrial},
                                           {"mission_id", getMissionId()},
                                           {"select_avatar", selection}});
    }
}

void LayerAvatarCheck::didAppear() {
    // The visit is recorded in `finishedTutorial` and not here, so a guide that was broken off
    // starts over at the next appearance.
    if (UserConfig::getInstance()->getFirstAccess(kGuide)) return;
    tutorial_ = TutorialBaseLayer::createWithType(kGuide);
    tutorial_->setDelegate(this);
    tutorial_->setStepCount(3);
    // This is the first step, prepared before the guide is shown. The other two arrive through
    // `goNextStep`.
    speak(GuidePlaces::kTabsGuide, GuidePlaces::kTabsBalloon);
    const Rect tabs = getTabsRect();
    tutorial_->setStencilRect(tabs);
    tutorial_->pointArrow(TutorialBaseLayer::arrowType::UpLeft, guideSpot(GuidePlaces::kTabsArrow, tabs).origin);
    tutorial_->show(getParentScene());
}

void LayerAvatarCheck::goNextStep(int step) {
    if (step != 2 && step != 3) return;
    speak(GuidePlaces::kAppealGuide, GuidePlaces::kAppealBalloon);
    Node* appeal = findOptionalTag(getPage(kPremierPage), kAppeal);
    // Steps 2 and 3 use the same standing place and balloon spot, and step 3 leaves highlight and
    // arrow where step 2 put them. Without an appeal picture they stay at the tabs, while the
    // balloon still moves on.
    if (step != 2 || !appeal) return;
    // Has to come before the arrow, whose spot is counted from the effect rectangle that is read
    // back in the next call.
    tutorial_->setRectByNode(appeal);
    tutorial_->pointArrow(TutorialBaseLayer::arrowType::DownLeft,
                          guideSpot(GuidePlaces::kAppealArrow, tutorial_->getEffectRect()).origin);
}

void LayerAvatarCheck::speak(int standing, int balloonSpot) {
    const Vec2 speaker = guideSpot(standing, {{}, getLayerSize()}).origin;
    tutorial_->setCharacterPosition(speaker);
    // The speaker's position serves as a frame without size, so the balloon is counted from the
    // speaker and moves along when the standing place changes.
    const Rect balloon = guideSpot(balloonSpot, {speaker, {}});
    tutorial_->showBalloonAndLabelByModel(TutorialBaseLayer::balloonType::Right, balloon.origin, balloon.size.width);
}

void LayerAvatarCheck::finishedTutorial() {
    UserConfig::getInstance()->completedFirstAccess(kGuide);
}
