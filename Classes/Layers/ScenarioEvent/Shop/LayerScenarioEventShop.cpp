/*
 * Fetches an event's shop, gathers the pictures that the answers call for and then builds the
 * view: header, plates, banners, a sideways row of item cards and, with a letter, a balloon over
 * it. Creation only puts up the loading layer; the request goes out when the screen comes in, and
 * the view is built from the models once the answers have filled them. A tap on a card's button
 * opens the item's popup, and as that closes the same button is redrawn for what is owned by then.
 * Cards, taps and redraws all find their item through its index in the event's item list.
 */
#include "Layers/ScenarioEvent/Shop/LayerScenarioEventShop.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Buttons/NinePatchTouchableSprite.h"
#include "BaseClasses/CustomScrollView.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/Banner/Banner.h"
#include "Layers/Banner/LayerBanner.h"
#include "Layers/ScenarioEvent/Shop/EventItemOffer.h"
#include "Layers/ScenarioEvent/Shop/EventShopParts.h"
#include "Models/ModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventCommonModel.h"
#include "Models/ScenarioEvent/ScenarioEventEpilogTopModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventShopItemModelManager.h"
#include "Models/Shop/ShopDataManager.h"
#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/Network/Actions.h"
#include "engine/scene/NinePatch.h"
#include "engine/text/Label.h"
#include "layouts/event/places.h"
#include "layouts/screens.h"

namespace {

using Color = FontUtils::FontColor;
using BannerType = BannerModelManager::BannerType;

using Card = layout::event::ShopCard;
using Letter = layout::event::ShopLetter;
using Top = layout::event::ShopTop;
/// The row's cards stand side by side from its first.
using Row = layout::event::ShopRow;
// Marks the words on a card's button, so that popupWillRemove can find them again among the
// button's children.
constexpr int kCaptionTag = 1;

// Centred bold words. The balloon alone gives a width, to make its text wrap; the others leave it
// at 0.
BaseLabel* boldLabel(const std::string& text, int size, Color4B color, float width = 0) {
    return BaseLabel::createBold(text, size, color, engine::TextHAlignment::Center, width);
}

/// Whether the epilogue comes with a letter, which a balloon over the row tells.
bool hasLetter() {
    const ScenarioEventEpilogTopModel* epilogue = ScenarioEventModelManager::getInstance()
                                                      ->getScenarioEventEpilogTopModelManager()
                                                      ->getScenarioEventEpilogTopModel();
    // Without an answer about the epilogue there is no model, which counts as no letter. Both
    // pictures() and initWithView() ask here, so the balloon's pictures are prepared under the
    // same condition that shows it.
    return epilogue && epilogue->getLetterFlg();
}

}  // namespace

bool LayerScenarioEventShop::initWithArguments(VariantMap arguments, Navigator* scene) {
    if (!BaseLayerScenarioEvent::initWithArguments(std::move(arguments), scene)) return false;
    setCommonLayerConfig(kCommonFrame);
    showLoadingLayer(false, LoadingType::Normal);
    return true;
}

void LayerScenarioEventShop::transitionLayerAnimationWillStart(bool incoming) {
    if (incoming) getScenarioEventShop();
}

void LayerScenarioEventShop::getScenarioEventShop() {
    // Both steps are handed over as functions because they read models that these answers fill. A
    // list of pictures made here and now would miss the items and banners still on their way.
    loadEventShop(
        this, scenarioEventID,
        {action::kEventTop, action::kEventStatus, action::kEventStoryStatus, action::kEventEpilog},
        [this] { return pictures(); }, [this] { initWithView(); });
}

// Needs nothing but the event, so it can be asked before the shop's answers are in. The title is
// the one that initWithView gives to the header.
std::vector<std::string> LayerScenarioEventShop::eventPictures(const ScenarioEventCommonModel& event) {
    return shopHeadPictures(event, event.getTitle2());
}

std::vector<std::string> LayerScenarioEventShop::pictures() const {
    // What it shows once its answers are in: its layouts' pictures, and those that the event and the answers choose.
    std::vector<std::string> paths = layout::picturesOfScreen(getLayerType());
    std::ranges::move(eventPictures(*commonModel), std::back_inserter(paths));
    for (const std::string& path :
         LayerBanner::picturesOf(ModelManager::getInstance()->getBannerModelManager()->getBannerModelsByBannerType(
             BannerType::EventShopTop)))
        paths.push_back(path);
    for (const ScenarioEventShopItemModel* entry :
         ScenarioEventShopItemModelManager::getScenarioEventShopItemModelListByScenarioEventID(scenarioEventID)) {
        // An entry that the catalogue doesn't know gets no card in the row, so it adds no picture
        // either.
        if (const ShopItemBaseModel* item = catalogueItem(*entry)) paths.push_back(item->getThumbnailKey());
    }
    // A card's button shows whether the item is owned, which a purchase changes.
    for (const bool isOwned : {false, true}) paths.push_back(EventItemOffer::buttonLook(isOwned).picture);
    if (hasLetter()) std::ranges::move(UIGenerator::picturesNamedIn(Letter::kPath), std::back_inserter(paths));
    return paths;
}

// The pieces are first added without a position, then arrange() sets them together against the
// content area. The row and the balloon follow, since they are made to fit spots that this yields.
void LayerScenarioEventShop::initWithView() {
    addFrames();
    const ShopHeader header =
        addShopHeader(this, commonModel->getTitle2(), "イベントショップ", layout::event::ShopHeader::kPath);
    if (header.back)
        onTap(header.back, [this] {
            replaceLayerAsRootLayer(LayerType::ScenarioEvent, eventArguments(), true, Animation::CrossCover);
        });

    BaseSprite* plate = place(this, BaseSprite::create(commonModel->getLabelBackground2()), {});
    if (plate) {
        BaseLabel* words = boldLabel("応援セット&エピローグはこちら", 24, FontUtils::getFontColor(Color::White));
        arrange(Top::kPath, {{Top::kPlateWords, place(plate, words, {})}});
    }

    // The first banner alone, then the others under the caption of the first of them.
    RefList<BannerModel> banners =
        ModelManager::getInstance()->getBannerModelManager()->getBannerModelsByBannerType(BannerType::EventShopTop);
    RefList<BannerModel> first, others;
    // Of three banners, number 0 goes to the first strip and numbers 1 and 2 to the second. A
    // single banner leaves the second strip empty and its caption blank.
    for (std::size_t i = 0; i < banners.size(); ++i) (i == 0 ? first : others).push_back(banners[i]);
    Banner* stripA = place(this, Banner::createWithBannerList(first, 1), {});
    const std::string captionB = others.empty() ? "" : others.front()->getTitle();
    BaseLabel* caption = boldLabel(captionB, 22, CommonUtility::getColor4B(commonModel->getTextColor()));
    if (caption) {
        // Over the dark of the ballroom.
        caption->enableOutline(FontUtils::getFontColor(Color::White), 2);
        place(this, caption, {});
    }
    Banner* stripB = place(this, Banner::createWithBannerList(others, 1), {});
    BaseSprite* cardPlate = place(this, BaseSprite::create(commonModel->getLabelBackground1()), {});
    if (cardPlate) {
        // The event's pale plate needs dark words.
        BaseLabel* words = boldLabel("あなたの恋をサポート", 24, FontUtils::getFontColor(Color::DarkBrown));
        arrange(Top::kPath, {{Top::kCardWords, place(cardPlate, words, {})}});
    }
    // Where the row stands: the row is made to the spot's size, once the plate above it is in place.
    engine::Node* rowSpot = place(this, engine::Node::create(), {});
    arrange(Top::kPath,
            {{Top::kPlate, plate},
             {Top::kFirst, stripA},
             {Top::kCaption, caption},
             {Top::kOthers, stripB},
             {Top::kCardPlate, cardPlate},
             {Top::kRow, rowSpot}},
            getContentRect());
    // The spot is an empty node that serves just to be measured: its position and size are read
    // after arrange() has set them, and then it is removed.
    makeRecommendScrollView(rowSpot->getPosition(), rowSpot->getContentSize());
    rowSpot->removeFromParent();

    engine::Node* letter = hasLetter() ? UIGenerator::create(Letter::kPath) : nullptr;
    if (auto* balloon = letter ? findByTag<engine::NinePatch>(letter, Letter::kBalloon) : nullptr) {
        // One level above the row, which is added at 0, so that the balloon is drawn over the
        // cards.
        addChild(letter, 1);
        arrange(Top::kPath,
                {{Top::kPlate, plate}, {Top::kFirst, stripA}, {Top::kOthers, stripB}, {Top::kBalloon, balloon}},
                getContentRect());
        // The spot gives the balloon's width, at which its words wrap, and the air around them.
        const Size air = balloon->getContentSize();
        if (BaseLabel* text =
                boldLabel("今だけ、彼からの手紙つきだよ♪", 24, FontUtils::getFontColor(Color::Pink), air.width)) {
            // The height comes from the wrapped words, so it is known only now. With a spot of 300
            // by 20 and words 58 high, the balloon becomes 300 by 78, and the words are then
            // centred in that final size.
            balloon->setContentSize({air.width, text->getContentSize().height + air.height});
            place(balloon, text, balloon->getContentSize().center());
            if (engine::Node* arrow = findByTag(balloon, Letter::kArrow)) {
                arrow->setRotation(90);
                arrange(Top::kPath, {{Top::kArrow, arrow}});
            }
        }
    }
}

// Puts the cards' container into a scroll view of the given size, whose top left corner stands at
// the given point.
void LayerScenarioEventShop::makeRecommendScrollView(Vec2 topLeft, Size size) {
    engine::Node* container = makeRecommendModelLayer();
    CustomScrollView* row = CustomScrollView::create(size, container->getContentSize(), container, true);
    if (!row) return;
    row->setIgnoreAnchorPointForPosition(false);
    row->setAnchorPoint(anchor::kTopLeft);
    row->setPosition(topLeft);
    row->addArrow();
    row->setTag(0);
    addChild(row, 0);
    // The buttons answer only inside the row.
    for (engine::Node* card : container->getChildren()) {
        // Looks just one level into a card, which is where makeRecommendModelLayer places the
        // button. A button nested deeper would not be limited to the row.
        for (engine::Node* part : card->getChildren()) {
            if (auto* button = dynamic_cast<NinePatchTouchableSprite*>(part)) button->setEffectiveNode(row);
        }
    }
}

// Makes the container with a card for each entry that the catalogue knows. `index` counts the
// entries and `cards` the cards made: if the second of three entries is unknown, the third stands
// in the second place without a gap, yet its button still passes index 2.
engine::Node* LayerScenarioEventShop::makeRecommendModelLayer() {
    auto* container = engine::make<engine::Layer>();
    shopItemList_ =
        ScenarioEventShopItemModelManager::getScenarioEventShopItemModelListByScenarioEventID(scenarioEventID);
    const Rect firstCard = spotRect(Row::kPath, Row::kFirst, {});
    int cards = 0;
    for (int index = 0; index < std::ssize(shopItemList_); ++index) {
        ShopItemBaseModel* item = catalogueItem(*shopItemList_[index]);
        if (!item) continue;
        engine::Node* card = UIGenerator::create(Card::kPath);
        if (!card) continue;
        // With cards 300 wide and the first at 12, they stand at 12, 312 and 612.
        place(container, card, {static_cast<float>(cards++) * Card::kSize.width + firstCard.minX(), 0},
              anchor::kBottomLeft);

        if (BaseLabel* name = boldLabel(item->getName(), 20, FontUtils::getFontColor(Color::Pink)))
            arrange(Card::kPath, {{Card::kName, place(card, name, {})}});
        if (BaseSprite* picture = place(card, item->getThumbnailImage(), {})) {
            picture->setScale(0.73f);
            arrange(Card::kPath, {{Card::kPicture, picture}});
        }

        const auto [text, image] = EventItemOffer::buttonLook(EventItemOffer::isOwned(item->getItemId()));
        auto* button = NinePatchTouchableSprite::createWithDisabledSprite(image, image, 0, SEButtonType::OK);
        if (!button) continue;
        // Lets the touch pass on to the row as well, so that a drag that begins on a button can
        // still scroll it.
        button->setSwallow(false);
        arrange(Card::kPath, {{Card::kButton, place(card, button, {})}});
        auto* caption = engine::Label::createWithTTF(FontUtils::getConfig(20, FontUtils::FontType::Regular), text,
                                                     engine::TextHAlignment::Center);
        caption->setTextColor(FontUtils::getFontColor(Color::White));
        caption->setTag(kCaptionTag);
        arrange(Row::kPath, {{Row::kCaption, place(button, caption, {})}});
        button->setTouchEndCallback([this, button, index](engine::Node*) {
            // Remembered before the popup opens, since popupWillRemove isn't told which button led
            // to it.
            lastTappedButton_ = button;
            showPurchaseOrUseItemPopup(index);
        });
    }
    container->setIgnoreAnchorPointForPosition(false);
    container->setAnchorPoint(anchor::kMiddle);
    const float air = firstCard.minX();
    // The margin before the first card is repeated after the last: two cards 300 wide with a
    // margin of 12 give 624.
    container->setContentSize({air + Card::kSize.width * static_cast<float>(cards) + air, Card::kSize.height});
    return container;
}

// The result can be null, so each caller checks it before use.
ShopItemBaseModel* LayerScenarioEventShop::catalogueItem(const ScenarioEventShopItemModel& entry) {
    return ShopDataManager::getInstance()->getEventItemByShopId(entry.getShopId());
}

// Reads the event's list anew at each call, so an index kept since the cards were made is checked
// against the list's present length. With three entries, 0 to 2 are looked up, while -1 and 3 give
// null.
ShopItemBaseModel* LayerScenarioEventShop::catalogueItemAt(int index) const {
    const RefList<ScenarioEventShopItemModel> entries =
        ScenarioEventShopItemModelManager::getScenarioEventShopItemModelListByScenarioEventID(scenarioEventID);
    if (index < 0 || index >= std::ssize(entries)) return nullptr;
    return catalogueItem(*entries[index]);
}

void LayerScenarioEventShop::showPurchaseOrUseItemPopup(int index) {
    // Null once the item's sale has ended while the shop was open.
    ShopItemBaseModel* item = catalogueItemAt(index);
    if (!item) return;
    // Set only when a popup really opens, for popupWillRemove to look the item up again.
    selectedIndex_ = index;
    EventItemOffer::open(*item, this, this);
}

// Redraws the tapped button as the popup goes, whether or not anything was bought: ownership is
// asked anew, and without a purchase the same look is simply set again. If the button is gone or
// the item can no longer be found, nothing changes.
void LayerScenarioEventShop::popupWillRemove(Popup*) {
    NinePatchTouchableSprite* button = lastTappedButton_.get();
    if (!button || selectedIndex_ < 0) return;
    const ShopItemBaseModel* item = catalogueItemAt(selectedIndex_);
    if (!item) return;
    // The same choice of words and picture as when the card was made, so a redrawn button matches
    // one built afresh.
    const auto [text, image] = EventItemOffer::buttonLook(EventItemOffer::isOwned(item->getItemId()));
    button->changeTextureWithFile(image, 0, 0, 0, 0);
    if (auto* caption = dynamic_cast<engine::Label*>(button->getChildByTag(kCaptionTag))) caption->setString(text);
}

void LayerScenarioEventShop::didTapMiniGameButton() {
    // Replaces the shop instead of covering it; the make-up screen's own way back leads to the
    // event's top, not here.
    replaceLayer(LayerType::ScenarioEventMiniGame, eventArguments(), true, Animation::CrossCover);
}
