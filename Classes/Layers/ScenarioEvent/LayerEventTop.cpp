/*
 * Fills a table with the event banners that pass a period filter and a category filter, one row
 * each, and with some filters adds a promotion row after them. The banners are gathered not at
 * creation but in updateEventList, which runs when an incoming transition has ended and again
 * after the table's exit animation. The callbacks of the table read bannerList and the two
 * filters, so a change to any of these shows only after a reload.
 */
#include "Layers/ScenarioEvent/LayerEventTop.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/Placement.h"
#include "Layers/Banner/LayerBanner.h"
#include "Layers/Promotion/BrennixCell.h"
#include "Layers/ScenarioEvent/EventBannerCell.h"
#include "Models/Banner/BannerModelManager.h"
#include "Models/ModelManager.h"
#include "Models/User/ServerTime.h"
#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/FontUtils.h"
#include "layouts/event/places.h"

namespace {
constexpr int kNoEventFontSize = 30;
}  // namespace

// NotStarted and Ended compare strictly. With an end of 100 a banner is not yet ended at 100 but
// is at 101, and an end of 0 never counts as ended.
bool LayerEventTop::isListed(ButtonMainType type, int start, int end, int now) {
    switch (type) {
        case ButtonMainType::InPeriod: return CommonUtility::isAvailable(now, start, end);
        case ButtonMainType::NotStarted: return now < start;
        case ButtonMainType::Ended: return end != 0 && end < now;
    }
    // Reached only by a value outside the three enumerators, for example one cast from a number;
    // it filters nothing out.
    return true;
}

bool LayerEventTop::initWithParentScene(Navigator* scene) {
    if (!BaseLayerMain::initWithParentScene(scene)) return false;
    setCommonLayerConfig(kCommonFrame);
    setBackground(kCommonBackground);
    bannerList.clear();
    initWithView();
    return true;
}

// Static, so it knows no filter and takes the banners of all periods and categories. The plates
// depend on the server time of this call, and one that several banners share is added once for
// each.
std::vector<std::string> LayerEventTop::picturesAtOpen() {
    const RefList<BannerModel> banners =
        ModelManager::getInstance()->getBannerModelManager()->getBannerModelsByBannerType(
            BannerModelManager::BannerType::EventTop);
    std::vector<std::string> pictures = LayerBanner::picturesOf(banners);
    for (const BannerModel* banner : banners)
        pictures.push_back(EventBannerCell::periodOf(banner->getStart(), banner->getEnd(), serverTime()).plate);
    return pictures;
}

void LayerEventTop::initWithView() {
    // Sets the filters only. The list cannot be built yet, as updateEventList needs the table made
    // below.
    updateButton(ButtonMainType::InPeriod, ButtonSubType::All);
    const Rect& content = getContentRect();
    tableView = KRTTableView::create(this, content.size);
    tableView->setDirection(engine::ScrollView::Direction::Vertical);
    tableView->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TopDown);
    tableView->setDelegate(this);
    tableView->setKRTTableViewDelegate(this);
    tableView->setEnterAnimationType(KRTTableView::EnterAnimationType::CellSlideIn);
    place(this, tableView, {0, content.maxY()}, anchor::kTopLeft);

    noEventLabel = BaseLabel::createWithTTF(FontUtils::getConfig(kNoEventFontSize, FontUtils::FontType::Bold),
                                            "現在開催しているイベントはありません。");
    // The screen works without the label, which is why updateEventList tests it before use.
    if (!noEventLabel) return;
    noEventLabel->setTextColor(FontUtils::getFontColor(FontUtils::FontColor::DarkBrown));
    // Hidden until a list has been built, so that the notice does not show while the screen is
    // still opening.
    noEventLabel->setVisible(false);
    arrange(layout::event::EventParts::kPath, {{layout::event::EventParts::kNoEvent, place(this, noEventLabel, {})}},
            content);
}

void LayerEventTop::updateButton(ButtonMainType mainType, ButtonSubType subType) {
    setButtonMainType(mainType);
    setButtonSubType(subType);
}

void LayerEventTop::updateEventList() {
    // Taken once, so that all banners of a pass are judged at the same moment.
    const int now = serverTime();
    bannerList.clear();
    for (BannerModel* banner : ModelManager::getInstance()->getBannerModelManager()->getBannerModelsByBannerType(
             BannerModelManager::BannerType::EventTop)) {
        if (!isListed(mainType_, banner->getStart(), banner->getEnd(), now)) continue;
        // The category is matched by number: Promotion keeps the banners of category 6.
        if (subType_ != ButtonSubType::All && banner->getCategory() != static_cast<int>(subType_)) continue;
        bannerList.push_back(banner);
    }
    tableView->reloadData();
    tableView->prepareEnterAnimation();
    tableView->startEnterAnimation();
    // Counts rows, not banners: the promotion row alone keeps the notice hidden even when
    // bannerList is empty.
    if (noEventLabel) noEventLabel->setVisible(numberOfCellsInTableView(tableView) == 0);
}

bool LayerEventTop::listsPromotion() const {
    return mainType_ != ButtonMainType::Ended &&
           (subType_ == ButtonSubType::All || subType_ == ButtonSubType::Promotion);
}

// With three banners and the promotion there are 4 rows, and the promotion has index 3, the first
// one past bannerList. tableCellAtIndex relies on this order.
int LayerEventTop::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<int>(bannerList.size()) + (listsPromotion() ? 1 : 0);
}

Size LayerEventTop::cellSizeForTable(engine::TableView* table) {
    return {table->getContentSize().width, kCellHeight};
}

engine::TableViewCell* LayerEventTop::tableCellAtIndex(engine::TableView* table, int index) {
    const Rect bounds = table->getBoundingBox();
    if (index < std::ssize(bannerList)) return EventBannerCell::create(bannerList[index], bounds);
    return BrennixCell::create(bounds, getParentScene());
}

void LayerEventTop::didFinishTableViewExitAnimation(KRTTableView*) {
    updateEventList();
    // Stays in force for later fills too, as only initWithView sets the sliding entry.
    tableView->setEnterAnimationType(KRTTableView::EnterAnimationType::FadeIn);
    tableView->startEnterAnimation();
}

void LayerEventTop::showTitle() {
    setTitleBar("イベント", false);
}

void LayerEventTop::transitionLayerAnimationWillStart(bool incoming) {
    if (!incoming) return;
    showTitle();
    tableView->prepareEnterAnimation();
}

void LayerEventTop::didFinishTransitionLayerAnimation(bool incoming) {
    // Every arrival rebuilds the list, so the periods are judged anew by the current server time.
    if (incoming) updateEventList();
}

void LayerEventTop::didFinishTransitionLayer(bool) {
    showTitle();
}

void LayerEventTop::onPushTitleBarBackButton(Ref*) {
    popLayer(true, TransitionAnimationType::CrossCover);
}
