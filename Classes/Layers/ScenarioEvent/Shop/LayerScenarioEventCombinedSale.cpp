#include "Layers/ScenarioEvent/Shop/LayerScenarioEventCombinedSale.h"

#include <algorithm>

#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/CustomPageView.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "Layers/ScenarioEvent/Home/PopupScenarioEventCombinedSale.h"
#include "Layers/ScenarioEvent/Shop/EventShopParts.h"
#include "Models/CombinedSale/CombinedSaleModelManager.h"
#include "Models/Item/ItemModel.h"
#include "Models/ModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventCommonModel.h"
#include "Models/Stores.h"
#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/StrUtils.h"
#include "engine/actions/Actions.h"
#include "engine/scene/NinePatch.h"

namespace {

using Status = CombinedSaleItemModel::CombinedSaleItemStatus;

constexpr char kCell[] = "scenario_event/scenario_event_background_brown_2.png";
constexpr char kBackToShop[] = "scenario_event/scenario_event_button_back_shop.png";
constexpr char kLimitIcon[] = "scenario_event/shop/scenario_event_shop_icon_limit.png";
constexpr char kJewelIcon[] = "common/icon/common_icon_point.png";
constexpr Size kCellSize{180, 230};
constexpr int kSetsOnAPage = 6, kColumns = 3;
constexpr float kTallScreen = 1136;

BaseLabel* brownLabel(const std::string& text, int size) {
    return BaseLabel::createBold(text, size, FontUtils::getFontColor(FontUtils::FontColor::DarkBrown),
                                 engine::TextHAlignment::Center, kCellSize.width - 16);
}

// What the set holds, over its picture, and its price in jewels under it, so that a card says what it sells. The
// limited-time badge hangs over the card's top left corner, so that a badged card's caption begins below it.
void addCaptionAndPrice(engine::Node* cell, const CombinedSaleItemModel& set) {
    constexpr float kBelowTheBadge = 36;
    std::string caption = set.getSubTitle();
    StrUtils::ReplaceStringInPlace(caption, "<br>", "\n");
    const float top = kCellSize.height - (set.getIsDisplayAppealImage() ? kBelowTheBadge : 8);
    if (BaseLabel* label = brownLabel(caption, 18)) place(cell, label, {kCellSize.width / 2, top}, anchor::kTop);

    engine::Node* price = engine::Node::create();
    BaseSprite* jewel = BaseSprite::create(kJewelIcon);
    BaseLabel* amount = brownLabel(std::to_string(set.getPointPrice()), 22);
    if (!jewel || !amount) return;
    jewel->setScale(0.7f);
    const float jewelWidth = jewel->getContentSize().width * 0.7f;
    const Size amountSize = amount->getContentSize();
    price->setContentSize({jewelWidth + 4 + amountSize.width, std::max(amountSize.height, jewelWidth)});
    place(price, jewel, {0, price->getContentSize().height / 2}, anchor::kLeft);
    place(price, amount, {jewelWidth + 4, price->getContentSize().height / 2}, anchor::kLeft);
    place(cell, price, {kCellSize.width / 2, 12}, anchor::kBottom);
}

}  // namespace

bool LayerScenarioEventCombinedSale::initWithArguments(VariantMap arguments, SceneMain* scene) {
    combinedSaleId_ = getInt(arguments, "combined_sale_id", -1);
    if (!BaseLayerScenarioEvent::initWithArguments(std::move(arguments), scene)) return false;
    setCommonLayerConfig(CommonLayerConfigType::NavigationOnly);
    showLoadingLayer(false, LoadingType::Normal);
    return true;
}

RefList<CombinedSaleItemModel> LayerScenarioEventCombinedSale::shownSetsOf(const CombinedSaleModel* sale) {
    RefList<CombinedSaleItemModel> shown;
    if (!sale) return shown;
    for (CombinedSaleItemModel* set : sale->getItemList()) {
        if (set->getStatus() != Status::OutOfSale) shown.emplace_back(set);
    }
    return shown;
}

Vec2 LayerScenarioEventCombinedSale::cellPosition(int place, bool twoRows, float pageHeight) {
    const int column = place % kColumns;
    const float x = static_cast<float>(24 * (column + 1) + 90 * (2 * column + 1));
    if (!twoRows) return {x, pageHeight / 2};
    const float offset = kCellSize.height / 2 + 5;
    return {x, place < kColumns ? pageHeight / 2 + offset : pageHeight / 2 - offset};
}

void LayerScenarioEventCombinedSale::transitionLayerAnimationWillStart(bool incoming) {
    // Coming back from the present box shows what is already there.
    if (incoming && isFirstShow_) getScenarioEventShopCombinedSale();
}

std::vector<std::string> LayerScenarioEventCombinedSale::fixedPictures(const ScenarioEventCommonModel& event) {
    return shopHeadPictures(event, event.getShopCombinedSaleTitle(), kBackToShop);
}

std::vector<std::string> LayerScenarioEventCombinedSale::pictures() const {
    std::vector<std::string> paths = fixedPictures(*commonModel);
    paths.insert(paths.end(), {kCell, kLimitIcon, kJewelIcon, stores::combinedSales()->getPurchasedImagePath()});
    for (const CombinedSaleItemModel* set :
         shownSetsOf(stores::combinedSales()->getCombinedSaleModelById(combinedSaleId_))) {
        if (const ItemModel* item = set->getItemModel()) paths.push_back(item->getThumbnailKey());
    }
    return paths;
}

void LayerScenarioEventCombinedSale::getScenarioEventShopCombinedSale() {
    loadEventShop(
        this, scenarioEventID, {action::kEventTop, action::kEventStatus, action::kEventStoryStatus},
        [this] { return pictures(); },
        [this] {
            initWithView();
            isFirstShow_ = false;
        });
}

void LayerScenarioEventCombinedSale::initWithView() {
    const Rect& area = getContentRect();
    addFrames();
    const ShopHeader header =
        addShopHeader(this, commonModel->getShopCombinedSaleTitle(), "限定応援セット", kBackToShop, area.midY() + 255);
    if (header.title) {
        if (BaseLabel* period = getTitleLabel())
            place(header.title, period, {header.title->getContentSize().width / 2, 4}, anchor::kBottom);
    }
    if (header.back) {
        onTap(header.back, [this] {
            replaceLayerAsRootLayer(LayerType::ScenarioEventShop, eventArguments(), true, Animation::CrossCover);
        });
    }
    getCombinedInfo();

    // A sale that the master does not know shows its head and no sets.
    std::string description = combinedSale_ ? combinedSale_->getDescription() : "";
    StrUtils::ReplaceStringInPlace(description, "<br>", "\n");
    descriptionLabel_ = BaseLabel::createWithTTF(FontUtils::getConfig(24, FontUtils::FontType::Bold), description,
                                                 engine::TextHAlignment::Center, 550);
    descriptionLabel_->setTextColor(CommonUtility::getColor4B(commonModel->getTextColor()));
    // Over the dark of the ballroom.
    descriptionLabel_->enableOutline(FontUtils::getFontColor(FontUtils::FontColor::White), 2);
    place(this, descriptionLabel_, {area.midX(), area.midY() + 202}, anchor::kTop);
    genPageView();
}

void LayerScenarioEventCombinedSale::getCombinedInfo() {
    combinedSale_ = stores::combinedSales()->getCombinedSaleModelById(combinedSaleId_);
    setCombinedSaleList(shownSetsOf(combinedSale_));
    purchasedImagePath_ = stores::combinedSales()->getPurchasedImagePath();
}

void LayerScenarioEventCombinedSale::genPageView() {
    if (shownSets_.empty()) return;
    const Rect& area = getContentRect();
    const float top = descriptionLabel_->getPositionY() - descriptionLabel_->getContentSize().height - 10;
    const float height = top - area.minY() - (getLayerSize().height >= kTallScreen ? 100 : 0);
    const Size pageSize{area.maxX(), height};
    const bool twoRows = shownSets_.size() > kColumns;

    engine::Node::Children pages;
    for (int index = 0; index < std::ssize(shownSets_); ++index) {
        if (index % kSetsOnAPage == 0) {
            pages.emplace_back(newPage(pageSize));
        }
        CombinedSaleItemModel* set = shownSets_[index];
        engine::NinePatch* cell = engine::NinePatch::create(kCell);
        if (!cell) continue;
        cell->setContentSize(kCellSize);
        place(pages.back().get(), cell, cellPosition(index % kSetsOnAPage, twoRows, pageSize.height));

        addCaptionAndPrice(cell, *set);
        const ItemModel* item = set->getItemModel();
        BaseSprite* thumbnail = item ? item->getThumbnailImage() : nullptr;
        KRTButton* button = thumbnail ? KRTButton::create(thumbnail->getTexture(), 0, SEButtonType::OK) : nullptr;
        if (button) {
            button->setTag(index);
            button->setSwallow(false);
            button->setScale(0.8f);
            place(cell, button, {90, 115});
            button->setTouchEndCallback([this, index](engine::Node*) { onTouchedThumbnail(index); });
            if (set->getStatus() == Status::Purchased) {
                button->setTouchEnable(false);
                if (BaseSprite* mark = BaseSprite::create(purchasedImagePath_))
                    place(button, mark, button->getContentSize().center());
            }
        }
        if (set->getIsDisplayAppealImage()) {
            if (BaseSprite* limit =
                    place(cell, BaseSprite::create(kLimitIcon), {-10, kCellSize.height + 5}, anchor::kTopLeft)) {
                limit->runAction(engine::act::repeatForever(
                    engine::act::sequence({engine::act::fadeOut(0.75f), engine::act::fadeIn(0.75f)})));
            }
        }
    }

    auto* view = CustomPageView::create(pageSize, pageSize, pages, 0);
    if (!view) return;
    view->setIsShowDot(false);
    view->setWillRotate(false);
    if (KRTPageView* inner = view->getPageView()) inner->setSwallow(false);
    view->setTag(kPagesTag);
    place(this, view, {area.midX(), top}, anchor::kTop);
}

void LayerScenarioEventCombinedSale::onTouchedThumbnail(int index) {
    if (index < 0 || index >= std::ssize(shownSets_)) return;
    // It pages through every shown set, from the one tapped.
    auto* offer = PopupScenarioEventCombinedSale::createByVecItemModel(shownSets_, commonModel, index);
    if (!offer) return;
    offer->setDelegate(this);
    offer->show();
}

void LayerScenarioEventCombinedSale::popupWillRemove(Popup* popup) {
    const auto* offer = dynamic_cast<PopupScenarioEventCombinedSale*>(popup);
    if (!offer || !offer->getIsPurchaseDone()) return;
    if (engine::Node* pages = getChildByTag(kPagesTag)) pages->removeFromParent();
    shownSets_.clear();
    getCombinedInfo();
    genPageView();
}
