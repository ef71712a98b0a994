/*
 * Sells the event's epilogues by partner, three to a page. The first incoming transition loads the
 * event's data and pictures and then builds the view. One period number, taken from the server's
 * time, decides the head, the wording, the notice and which partners carry a letter badge. A tap
 * opens the partner's popup with this layer as its delegate and remembers the badge, so that
 * finishPurchaseEpilogue can hide it without rebuilding the pages.
 */
#include "Layers/ScenarioEvent/Shop/LayerScenarioEventEpilogueShop.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/CustomPageView.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Popup.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/ScenarioEvent/Shop/EventShopParts.h"
#include "Layers/ScenarioEvent/Shop/PopupScenarioEventEpilogue.h"
#include "Models/ModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventCharacterModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventCommonModel.h"
#include "Models/ScenarioEvent/ScenarioEventEpilogueModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventWordingModel.h"
#include "Models/User/ServerTime.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/StrUtils.h"
#include "engine/scene/NinePatch.h"
#include "layouts/event/places.h"
#include "layouts/event/shop.h"
#include "layouts/screens.h"

namespace {

using Color = FontUtils::FontColor;
using Notice = popups::scenario_event::shop::ScenarioEventShopNotice;

using Panel = layout::event::EpiloguePanel;
using Page = layout::event::EpiloguePage;
using Badge = layout::event::EpilogueBadge;
using Letter = layout::event::EpilogueLetter;
using Top = layout::event::EpilogueTop;
// addPartnerPages has one spot for each of these, so a larger number needs more spots in the
// layout.
constexpr int kPartnersOnAPage = 3;

BaseLabel* boldLabel(const std::string& text, int size, Color4B color) {
    return BaseLabel::createBold(text, size, color, engine::TextHAlignment::Center);
}

// Both ends belong to the period, and an end of 0 means that it stays open. At 100, a period from
// 100 to 0 is running, while one from 50 to 99 is over.
bool isWithin(int now, int start, int end) {
    return start <= now && (end == 0 || now <= end);
}

// Works on its own copy, so the wording passed in keeps its placeholder.
std::string withNickname(std::string text) {
    StrUtils::ReplaceStringInPlace(text, "%NAME%", ModelManager::getInstance()->getUserModel()->getNickname());
    return text;
}

}  // namespace

// Only prepares the layer. The view has to wait for the loaded data and is built from the first
// incoming transition.
bool LayerScenarioEventEpilogueShop::initWithArguments(VariantMap arguments, Navigator* scene) {
    if (!BaseLayerScenarioEvent::initWithArguments(std::move(arguments), scene)) return false;
    setCommonLayerConfig(kCommonFrame);
    showLoadingLayer(false, LoadingType::Normal);
    return true;
}

// The main sale is asked first and wins where the two overlap: with a main sale from 100 to 200
// and an extra one from 150 to 300, time 180 gives the main sale and 250 the extra one. A negative
// extra start has to be refused before isWithin, because a start of -1 with an end of 0 would
// count as running at any time.
int LayerScenarioEventEpilogueShop::periodTypeOf(const ScenarioEventEpilogueModel* epilogues, int now) {
    if (!epilogues) return kNoSale;
    if (isWithin(now, epilogues->getStartedAt(), epilogues->getEndedAt())) return kMainSale;
    // A sale without a second period has none.
    if (epilogues->getExStartedAt() >= 0 && isWithin(now, epilogues->getExStartedAt(), epilogues->getExEndedAt()))
        return kExtraSale;
    return kNoSale;
}

// Reads the clock on each call, so two calls may fall on either side of a period's end.
int LayerScenarioEventEpilogueShop::getPeriodType() const {
    return periodTypeOf(
        ScenarioEventEpilogueModelManager::getScenarioEventEpilogueModelByScenarioEventID(scenarioEventID),
        serverTime());
}

// A limit of 0 still earns the badge and a negative one does not. In the main sale, a limit of
// 3600 with the flag at 0 gives a badge; with the flag at 1 there is none. pictures and
// addPartnerPages both ask here, so the badge's art is loaded under the same rule by which it is
// drawn.
bool LayerScenarioEventEpilogueShop::hasLetterBadge(int periodType, const ScenarioEventEpilogueItemModel& item) {
    return periodType == kMainSale && item.getLimitTime() >= 0 && item.getEpilogFlg() <= 0;
}

void LayerScenarioEventEpilogueShop::transitionLayerAnimationWillStart(bool incoming) {
    // Coming back from the story, the present box or the room shows what is already there.
    if (incoming && isFirstShow_) getScenarioEventEpilogueShop();
}

// The epilogue data is fetched along with the event's. isFirstShow_ falls only after the view is
// built, so coming back later does not build it twice.
void LayerScenarioEventEpilogueShop::getScenarioEventEpilogueShop() {
    loadEventShop(
        this, scenarioEventID,
        {action::kEventTop, action::kEventStatus, action::kEventEpilog, action::kEventStoryStatus},
        [this] { return pictures(); },
        [this] {
            initWithView();
            isFirstShow_ = false;
        });
}

std::vector<std::string> LayerScenarioEventEpilogueShop::eventPictures(const ScenarioEventCommonModel& event) {
    return shopHeadPictures(event, event.getTitle2());
}

std::vector<std::string> LayerScenarioEventEpilogueShop::pictures() const {
    // What it shows once its answers are in: its layouts' pictures, and those that the event and the answers choose.
    std::vector<std::string> paths = layout::picturesOfScreen(getLayerType());
    std::ranges::move(eventPictures(*commonModel), std::back_inserter(paths));
    const ScenarioEventEpilogueModel* epilogues =
        ScenarioEventEpilogueModelManager::getScenarioEventEpilogueModelByScenarioEventID(scenarioEventID);
    // Without epilogue data there are no partners and no badges, so the head's pictures are
    // enough.
    if (!epilogues) return paths;
    for (const ScenarioEventEpilogueItemModel* item : epilogues->getScenarioEventEpilogueItemModelList()) {
        if (const ScenarioEventCharacterModel* partner =
                ScenarioEventCharacterModelManager::getScenarioEventCharacterModelByCharacterID(scenarioEventID,
                                                                                                item->getCharaId()))
            paths.push_back(partner->getEpilogueCharacterButtonImages());
    }
    const int period = getPeriodType();
    // One badge among the partners is enough to need the letter's pictures; if none is due they
    // are not loaded.
    if (std::ranges::any_of(epilogues->getScenarioEventEpilogueItemModelList(),
                            [period](const auto& item) { return hasLetterBadge(period, *item); }))
        std::ranges::move(UIGenerator::picturesNamedIn(Letter::kPath), std::back_inserter(paths));
    return paths;
}

void LayerScenarioEventEpilogueShop::initWithView() {
    // Taken once and passed on to the pages and the notice, so that the whole view speaks of the
    // same period even if it ends meanwhile.
    const int period = getPeriodType();
    const Rect& area = getContentRect();
    const Size visible = getLayerSize();
    const ScenarioEventEpilogueModel* epilogues =
        ScenarioEventEpilogueModelManager::getScenarioEventEpilogueModelByScenarioEventID(scenarioEventID);
    // An event without epilogues gets an empty list, and the head and panel are built all the
    // same.
    epilogueItems_ =
        epilogues ? epilogues->getScenarioEventEpilogueItemModelList() : RefList<ScenarioEventEpilogueItemModel>{};
    addFrames();

    const ShopHeader header =
        addShopHeader(this, commonModel->getTitle2(), "エピローグショップ", layout::event::EpilogueHeader::kPath);
    if (header.back) {
        onTap(header.back, [this] {
            replaceLayerAsRootLayer(LayerType::ScenarioEventShop, eventArguments(), true, Animation::CrossCover);
        });
        // Outside the main sale there is no shop to go back to.
        header.back->setVisible(period == kMainSale);
    }
    // With the back button hidden the bar moves to the middle. Its anchor has to be the centre for
    // half the width to be right: 320 on a layer 640 wide.
    if (header.bar && period != kMainSale) {
        header.bar->setAnchorPoint(anchor::kMiddle);
        header.bar->setPositionX(visible.width / 2);
    }

    auto* plate = place(this, BaseSprite::create(commonModel->getLabelBackground2()), {});
    // Inside this block period is the title label and hides the number of the same name.
    if (BaseLabel* period = getTitleLabel(); period && plate) {
        period->setTextColor(FontUtils::getFontColor(Color::White));
        arrange(Top::kPath, {{Top::kPeriod, place(plate, period, {})}});
    }
    // Outside both periods the appeal is empty, but its label is still made, since the arrangement
    // below includes it.
    const std::string appeal = period == kMainSale    ? wordingModel->getShopEpilogueAppeal1()
                               : period == kExtraSale ? wordingModel->getShopEpilogueExAppeal1()
                                                      : "";
    BaseLabel* appealLabel =
        boldLabel(withNickname(appeal), 21, CommonUtility::getColor4B(commonModel->getTextColor()));
    appealLabel->enableOutline(FontUtils::getFontColor(Color::White), 2);
    place(this, appealLabel, {});
    auto* heading = place(this, BaseSprite::create(commonModel->getLabelBackground1()), {});
    if (heading) {
        // The event's pale plate needs dark words.
        BaseLabel* words = boldLabel("気になるお相手をタップ", 24, FontUtils::getFontColor(Color::DarkBrown));
        arrange(Top::kPath, {{Top::kHeadingWords, place(heading, words, {})}});
    }
    engine::Node* panel = UIGenerator::create(Panel::kPath, withChangeableSize(Panel::kSize));
    if (!panel) return;
    place(this, panel, {});
    // The plate, the appeal, the heading and the panel were added without a position; this call
    // gives them theirs together, within the content area. The words on the plate and the heading
    // were arranged inside their own parents before.
    arrange(Top::kPath,
            {{Top::kPlate, plate}, {Top::kAppeal, appealLabel}, {Top::kHeading, heading}, {Top::kPanel, panel}}, area);
    addPartnerPages(panel, period);
    addNotice(panel, period);
}

void LayerScenarioEventEpilogueShop::addPartnerPages(engine::Node* panel, int periodType) {
    // Indexed by the place on the page: item 4 is 4 % 3 = 1, the middle of the second page.
    constexpr int kSpots[kPartnersOnAPage] = {Page::kLeft, Page::kMiddle, Page::kRight};
    engine::Node::Children pages;
    for (int index = 0; index < std::ssize(epilogueItems_); ++index) {
        // Opens a page before its first partner is made, so pages.back() exists even when a button
        // fails.
        if (index % kPartnersOnAPage == 0) {
            pages.emplace_back(newPage(Page::kSize));
        }
        const ScenarioEventEpilogueItemModel* item = epilogueItems_[index];
        const ScenarioEventCharacterModel* partner =
            ScenarioEventCharacterModelManager::getScenarioEventCharacterModelByCharacterID(scenarioEventID,
                                                                                            item->getCharaId());
        const std::string picture = partner ? partner->getEpilogueCharacterButtonImages() : "";
        KRTButton* button = KRTButton::create(picture, picture, "", 0, SEButtonType::OK);
        // The spot of a failed button stays empty; the partners after it keep theirs, because
        // spots come from the index.
        if (!button) continue;
        // Lets a swipe that begins on a partner reach the page view as well.
        button->setSwallow(false);
        arrange(Page::kPath, {{kSpots[index % kPartnersOnAPage], place(pages.back().get(), button, {})}});
        engine::Node* badge = hasLetterBadge(periodType, *item) ? letterBadge(*item, button) : nullptr;
        // The button keeps its item alive for as long as it can be tapped. The badge is only
        // watched, so a tap after it has gone, or for a partner without one, passes null.
        button->setTouchEndCallback(
            [this, item = RefPtr<const ScenarioEventEpilogueItemModel>(item),
             badge = WeakPtr<engine::Node>(badge)](engine::Node*) { didTapPartner(item, badge.get()); });
    }
    auto* view = CustomPageView::create(Page::kSize, Page::kSize, pages, 0);
    if (!view) return;
    view->setIsShowDot(false);
    view->setWillRotate(false);
    view->setArrorwsScale(0.5f);
    if (KRTPageView* inner = view->getPageView()) inner->setSwallow(false);
    arrange(Panel::kPath, {{Panel::kPages, place(panel, view, {})}});
}

// Hangs the letter's balloon on a partner's button and returns the badge's root, which is what
// finishPurchaseEpilogue hides, words and all. Without a balloon in the layout nothing is attached
// and the result is null.
engine::Node* LayerScenarioEventEpilogueShop::letterBadge(const ScenarioEventEpilogueItemModel& item,
                                                          engine::Node* button) {
    engine::Node* badge = UIGenerator::create(Letter::kPath);
    engine::Node* balloon = badge ? findByTag(badge, Letter::kBalloon) : nullptr;
    if (!balloon) return nullptr;
    button->addChild(badge, 1);
    // The button's own area, with its corner at the origin, because the badge is a child of the
    // button and is placed in its coordinates.
    const Rect beside{{}, button->getContentSize()};
    arrange(Badge::kPath, {{Badge::kBalloon, balloon}}, beside);
    // The arrow is optional; when there is one it is mirrored left to right before it is placed.
    if (auto* arrow = findByTag<BaseSprite>(balloon, Letter::kArrow)) {
        arrow->setFlippedX(true);
        arrange(Badge::kPath, {{Badge::kArrow, arrow}});
    }
    BaseLabel* letter = boldLabel("手紙付き", 24, FontUtils::getFontColor(Color::Pink));
    // The remaining time becomes text here, when the badge is built, and shows the value that the
    // item held then.
    BaseLabel* limit = boldLabel("残り:" + CommonUtility::convertTimeFromInt(item.getLimitTime()), 19,
                                 FontUtils::getFontColor(Color::LightBrown));
    arrange(Badge::kPath, {{Badge::kLetter, place(balloon, letter, {})}, {Badge::kLimit, place(balloon, limit, {})}});
    // Over the words.
    if (engine::Node* icon = findByTag(balloon, Letter::kIcon)) {
        icon->setPosition(spotRect(Badge::kPath, Badge::kIcon, beside).origin);
        // The letter and limit labels were added after the icon and would cover it at equal order.
        icon->setLocalZOrder(1);
    }
    return badge;
}

// The line under the partners follows the period in the same way as the appeal in the head, and is
// empty outside both sales. The full conditions open from the panel's notice button, and their
// text is read from the wording at the moment of the tap.
void LayerScenarioEventEpilogueShop::addNotice(engine::Node* panel, int periodType) {
    const std::string attention = periodType == kMainSale    ? wordingModel->getShopEpilogueAppeal2()
                                  : periodType == kExtraSale ? wordingModel->getShopEpilogueExAppeal2()
                                                             : "";
    BaseLabel* words = boldLabel(attention, 21, FontUtils::getFontColor(Color::LightBrown));
    arrange(Panel::kPath, {{Panel::kAttention, place(panel, words, {})}});
    onTap(panel, Panel::kNotice,
          [this] { Popup::open<Notice>("エピローグ購入注意事項", {wordingModel->getShopEpilogueAttention()}); });
}

void LayerScenarioEventEpilogueShop::didTapPartner(const ScenarioEventEpilogueItemModel* item, engine::Node* badge) {
    // Set on every tap, even to null, so that a purchase never hides the badge of a partner tapped
    // earlier.
    rememberedBadge_ = badge;
    epiloguePopup_ = PopupScenarioEventEpilogue::createWithItemID(scenarioEventID, item->getItemId(), getParentScene());
    if (!epiloguePopup_) return;
    // The delegate is set before the popup is shown, so that the popup can report back from the
    // start.
    epiloguePopup_->setDelegate(this);
    epiloguePopup_->showPopup();
}

void LayerScenarioEventEpilogueShop::finishPurchaseEpilogue() {
    // Null when the partner had no badge or the badge has gone since; then there is nothing to
    // hide.
    if (engine::Node* badge = rememberedBadge_.get()) badge->setVisible(false);
    // Forgotten once used, so a second call changes nothing until another partner is tapped.
    rememberedBadge_ = nullptr;
}

// Leaves the shop for the room. The room becomes the root layer, and unlike the way back to the
// event's shop it is given no event arguments.
void LayerScenarioEventEpilogueShop::replaceLayerToLayerTypeRoomTop() {
    replaceLayerAsRootLayer(LayerType::RoomTop, true, Animation::CrossCover);
}
