/*
 * Builds a page that shows a gacha's rare rewards one rarity at a time. initWithGachaModel lays a
 * picture, a button and a list per rarity on one background and shows the rare picture and list;
 * the others are there too, transparent, their lists moved aside. The methods that look nodes up
 * by rarity go by tag, so the tag tables must keep the order of gacha_rarity::kAll. A tap on a
 * rarity button passes the check in onPushGachaRareButton before changeGachaRareItem runs the
 * fades. Buttons in the rows lead to a fitting popup or to the delegate.
 */
#include "Layers/Gacha/LayerGachaSpecialPieceItem.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Buttons/NinePatchTouchableSprite.h"
#include "BaseClasses/CascadeOpacityLayer.h"
#include "BaseClasses/ExpandTouchableSprite.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Popup.h"
#include "BaseClasses/Tags.h"
#include "Layers/Gacha/GachaAvatarFitting.h"
#include "Layers/Gacha/GachaRarities.h"
#include "Layers/Gacha/LayerGachaCollection.h"
#include "Models/Avatar/AvatarItemDBHelper.h"
#include "Models/Avatar/AvatarItemModel.h"
#include "Models/Character/CharacterDataManager.h"
#include "Models/Item/ItemModel.h"
#include "Models/ModelManager.h"
#include "UtilClasses/FontUtils.h"
#include "engine/actions/Actions.h"
#include "engine/scene/NinePatch.h"
#include "layouts/gacha/places.h"

namespace {

namespace act = engine::act;
using FontType = FontUtils::FontType;
using Sheet = layout::gacha::SpecialPieceSheet;
using Row = layout::gacha::SpecialPieceRow;
using Letter = layout::gacha::SpecialPieceLetter;

constexpr int kBackgroundTag = 101;
/// By rarity, in the order of `gacha_rarity::kAll`: rare, rare plus, premier.
constexpr int kImageTags[] = {303, 302, 301};
// These rise while the other two tables fall, so one tag cannot be worked out from another by a
// fixed step. Pictures, buttons and lists are children of the same node, so no number may occur
// twice.
constexpr int kButtonTags[] = {201, 202, 203};
constexpr int kListTags[] = {403, 402, 401};
constexpr float kFade = 0.3f;
constexpr char kPlate[] = "common/nine_patch/nine_patch_background/nine_patch_background_gold_1_round_30.png";
constexpr char kButton[] = "common/nine_patch/nine_patch_button/nine_patch_button_pink_1_round_25_off.png";
constexpr char kGardenText[] = "お庭で彼に会うことができるようになります。";

int indexOf(GachaRareItemRarity rarity) {
    return gacha_rarity::indexOf(rarity);
}

BaseLabel* text(const std::string& content, int size, Color3B color) {
    return BaseLabel::createBoldTinted(content, size, color, engine::TextHAlignment::Left);
}

}  // namespace

bool LayerGachaSpecialPieceItem::initWithGachaModel(GachaModel* gacha, Size size) {
    if (!Layer::init() || !gacha) return false;
    gacha_ = gacha;
    setContentSize(size);
    current_ = GachaRareItemRarity::Rare;
    const std::array<std::string, 3> images = gacha_rarity::rewardImages(*gacha_);

    auto* background =
        BaseSprite::create("gacha/piece_collection/gacha_piece_collection_background_rare_items.png", true);
    background->setTag(kBackgroundTag);
    background_ = place(this, background, {});
    arrange(Sheet::kPath, {{Sheet::kFrame, background}});
    const Size box = background->getContentSize();
    // Premier first, so that the rare picture lies on top.
    for (int index = 2; index >= 0; --index) {
        BaseSprite* image = place(background, BaseSprite::create(images[index], true), {});
        arrange(Sheet::kPath, {{Sheet::kPicture, image}});
        image->setTag(kImageTags[index]);
        image->setOpacity(index == 0 ? 255 : 0);
    }
    // In the order of kAll, like the tag tables, because all are read with the same index.
    constexpr int kButtonSpots[] = {Sheet::kRare, Sheet::kRarePlus, Sheet::kPremier};
    for (std::size_t index = 0; index < gacha_rarity::kAll.size(); ++index) {
        const GachaRareItemRarity rarity = gacha_rarity::kAll[index];
        auto* button = ExpandTouchableSprite::create(gacha_rarity::buttonImage(rarity, index == 0), true);
        button->setTag(kButtonTags[index]);
        arrange(Sheet::kPath, {{kButtonSpots[index], place(background, button, {})}});
        onTap(button, [this, rarity] { onPushGachaRareButton(rarity); });
    }

    std::array<std::vector<GachaRareItemModel*>, 3> groups;
    for (GachaRareItemModel* reward : gacha_->getGachaRareItems()) {
        if (const int index = indexOf(reward->getRare()); index >= 0) groups[index].push_back(reward);
    }
    const Node* rareImage = getGachaRareItemImageByRarity(GachaRareItemRarity::Rare);
    // The lists hang from here, one picture height below the picture's position. With the picture
    // at 800 and 300 high, top is 500, and a list of 180 gets its foot at 320.
    const float top = rareImage->getPositionY() - rareImage->getContentSize().height;
    for (int index = 2; index >= 0; --index) {
        const GachaRareItemRarity rarity = gacha_rarity::kAll[index];
        // An empty list still goes in under its tag, because changeGachaRareItem gives up when one
        // of its four nodes is missing.
        CascadeOpacityLayer* list = groups[index].empty() ? CascadeOpacityLayer::create()
                                                          : getGachaRareItemLayer(groups[index], box.width, rarity);
        list->setTag(kListTags[index]);
        list->setOpacity(index == 0 ? 255 : 0);
        // Hidden lists also stand one page width to the right, which keeps their buttons from
        // lying over the visible ones; opacity alone would not move them.
        place(background, list, {index == 0 ? 0 : size.width, top - list->getContentSize().height},
              anchor::kBottomLeft);
    }
    return true;
}

// Stacks the rows upwards from 0. Each row brings a gap above it, the last one too, which keeps
// the list off the picture: rows of 120 and 100 with a gap of 10 stand at 0 and 130 in a list 240
// high.
CascadeOpacityLayer* LayerGachaSpecialPieceItem::getGachaRareItemLayer(const std::vector<GachaRareItemModel*>& rewards,
                                                                       float width, GachaRareItemRarity rarity) {
    auto* list = CascadeOpacityLayer::create();
    const float gap = spotRect(Row::kPath, Row::kGap, {}).minY();
    std::vector<Node*> rows;
    float total = 0;
    for (const GachaRareItemModel* reward : rewards) {
        Node* row = getRareItemLayer(*reward, width, rarity);
        if (row->getContentSize().height <= 0) continue;
        total += row->getContentSize().height + gap;
        rows.push_back(row);
    }
    list->setContentSize({width, total});
    // The first reward lies lowest.
    float y = 0;
    for (Node* row : rows) {
        place(list, row, {0, y}, anchor::kBottomLeft);
        y += row->getContentSize().height + gap;
    }
    return list;
}

// Chooses the row by what the reward holds. The button depends on isGetGachaRareItem, in opposite
// ways: an avatar can be tried on until the rarity's heart is there, while the garden button
// appears from then on. A reward that holds none of the kinds tested gets an empty node, which
// getGachaRareItemLayer skips.
engine::Node* LayerGachaSpecialPieceItem::getRareItemLayer(const GachaRareItemModel& reward, float width,
                                                           GachaRareItemRarity rarity) {
    if (const PresentModel* present = reward.getPresent()) {
        const BaseItemModel* item = present->getItem();
        if (const auto* consumable = dynamic_cast<const ItemModel*>(item)) {
            // The empty caption means that no button is made, so the null action is not called.
            return makeRow(width, consumable->getThumbnailImage(), consumable->getName(),
                           engine::format("アイテム効果 : %d", consumable->getEffect()), "", 0, nullptr);
        }
        if (const auto* avatar = dynamic_cast<const AvatarItemModel*>(item)) {
            const std::string button = isGetGachaRareItem(rarity) ? "" : "試着";
            // The item id travels as the button's tag, which the action reads back from its
            // sender.
            return makeRow(width, avatar->getThumbnailImage(), avatar->getName(), avatar->getDescription(), button,
                           avatar->getItemId(), [this](Node* sender) { onPushTryButton(sender->getTag()); });
        }
        // A present of anything else has no texts to show.
        return engine::make<Node>();
    }
    if (reward.getMail()) return getLetterRow(width);
    if (const CharacterModel* character = reward.getCharacter()) {
        const std::vector<int> ids = AvatarItemDBHelper::getDefaultPriceAvatarsByID(character->getCharaID());
        const AvatarItemModel* avatar = ids.empty() ? nullptr : AvatarItemDBHelper::getAvatarItem(ids.front());
        const std::string button = isGetGachaRareItem(rarity) ? "お庭へ" : "";
        return makeRow(width, avatar ? avatar->getThumbnailImage() : nullptr, character->getCharaName(), kGardenText,
                       button, character->getCharaID(), [this](Node* sender) { onPushGardenButton(sender); });
    }
    return engine::make<Node>();
}

// image may be null, and an empty button caption makes a row without a button, in which case tag
// and action go unused. The row takes the given width and the plate's height, which must be above
// 0 for the list to keep it.
engine::Node* LayerGachaSpecialPieceItem::makeRow(float width, BaseSprite* image, const std::string& first,
                                                  const std::string& second, const std::string& button, int tag,
                                                  std::function<void(Node*)> action) {
    auto* row = engine::make<engine::Layer>();
    auto* plate = engine::NinePatch::create(kPlate);
    arrange(Row::kPath, {{Row::kPlate, plate}});
    const Size box = plate->getContentSize();
    if (image) {
        const float imageHeight = spotRect(Row::kPath, Row::kImageHeight, {}).size.height;
        // Fits the picture to the layout's height and keeps its proportions: 200 high in a room of
        // 100 gives 0.5. The test avoids a division by zero.
        if (image->getContentSize().height > 0) image->setScale(imageHeight / image->getContentSize().height);
        arrange(Row::kPath, {{Row::kImage, place(plate, image, {})}});
    }
    if (BaseLabel* title = text(first, 24, {255, 69, 128})) {
        BaseLabel* body = text(second, 20, {95, 49, 3});
        place(plate, title, {});
        if (body) place(plate, body, {});
        arrange(Row::kPath, {{Row::kTitle, title}, {Row::kBody, body}});
    }
    if (!button.empty()) {
        auto* press = NinePatchTouchableSprite::createWithFile(kButton);
        place(plate, press, {});
        arrange(Row::kPath, {{Row::kButton, press}});
        press->setTag(tag);
        press->addCenterLabel(30, button, {255, 255, 255, 255}, false);
        onTap(press, [action = std::move(action), sender = press] { action(sender); });
    }
    row->setContentSize({width, box.height});
    place(row, plate, row->getContentSize().center());
    return row;
}

engine::Node* LayerGachaSpecialPieceItem::getLetterRow(float width) {
    auto* row = engine::make<engine::Layer>();
    auto* plate = engine::NinePatch::create(kPlate);
    arrange(Letter::kPath, {{Letter::kPlate, plate}});
    BaseSprite* icon = BaseSprite::create("common/icon/mailbox/common_icon_mailbox_1.png", true);
    if (const float height = icon->getContentSize().height; height > 0)
        icon->setScale(spotRect(Letter::kPath, Letter::kIconHeight, {}).size.height / height);
    place(plate, icon, {});
    // The icon is arranged alone first, so it has its place even when no title can be made; with a
    // title, both are arranged again in one call.
    arrange(Letter::kPath, {{Letter::kIcon, icon}});
    const std::string name =
        ModelManager::getInstance()->getCharacterDataManager()->getCharaNameByID(gacha_->getCharacterID());
    if (BaseLabel* title = text(engine::format("%sからの手紙", name.c_str()), 24, {95, 49, 3})) {
        place(plate, title, {});
        arrange(Letter::kPath, {{Letter::kIcon, icon}, {Letter::kTitle, title}});
    }
    const Size box = plate->getContentSize();
    row->setContentSize({width, box.height});
    place(row, plate, row->getContentSize().center());
    return row;
}

// The first panel of this rarity decides, by a count above 0; a gacha without such a panel counts
// as not obtained.
bool LayerGachaSpecialPieceItem::isGetGachaRareItem(GachaRareItemRarity rarity) const {
    for (const GachaPanelModel* panel : gacha_->getGachaPanels()) {
        if (panel->getPanelType() == rarity) return panel->getPanelCount() > 0;
    }
    return false;
}

// Null for a rarity without an index and when there is no background; the same holds for the two
// lookups below.
engine::Node* LayerGachaSpecialPieceItem::getGachaRareItemImageByRarity(GachaRareItemRarity rarity) const {
    const int index = indexOf(rarity);
    return index < 0 || !background_ ? nullptr : background_->getChildByTag(kImageTags[index]);
}

engine::Node* LayerGachaSpecialPieceItem::getGachaRareButtonByRarity(GachaRareItemRarity rarity) const {
    const int index = indexOf(rarity);
    return index < 0 || !background_ ? nullptr : background_->getChildByTag(kButtonTags[index]);
}

engine::Node* LayerGachaSpecialPieceItem::getGachaRareItemLayerByRarity(GachaRareItemRarity rarity) const {
    const int index = indexOf(rarity);
    return index < 0 || !background_ ? nullptr : background_->getChildByTag(kListTags[index]);
}

void LayerGachaSpecialPieceItem::setGachaRareItemImageOpacity(std::uint8_t opacity, GachaRareItemRarity rarity) {
    if (Node* image = getGachaRareItemImageByRarity(rarity)) image->setOpacity(opacity);
}

void LayerGachaSpecialPieceItem::setGachaRareItemLayerOpacity(std::uint8_t opacity, GachaRareItemRarity rarity) {
    if (Node* list = getGachaRareItemLayerByRarity(rarity)) list->setOpacity(opacity);
}

// Sets opacities only: the positions of the lists and the pictures of the buttons stay as they
// are.
void LayerGachaSpecialPieceItem::showOnlyCurrentRarity() {
    for (const GachaRareItemRarity rarity : gacha_rarity::kAll) {
        const std::uint8_t opacity = rarity == current_ ? 255 : 0;
        setGachaRareItemImageOpacity(opacity, rarity);
        setGachaRareItemLayerOpacity(opacity, rarity);
    }
}

void LayerGachaSpecialPieceItem::onPushGachaRareButton(GachaRareItemRarity rarity) {
    // current_ keeps the old rarity until the end of a change, so comparing with it would not stop
    // another tap in between. The pictures' running actions do; the lists fade for the same times
    // and are not tested themselves.
    const bool isFading = std::ranges::any_of(gacha_rarity::kAll, [this](GachaRareItemRarity each) {
        const Node* image = getGachaRareItemImageByRarity(each);
        return image && image->getNumberOfRunningActions() > 0;
    });
    if (isFading || rarity == current_) return;
    changeGachaRareItem(rarity);
}

void LayerGachaSpecialPieceItem::changeGachaRareItem(GachaRareItemRarity rarity) {
    Node* oldImage = getGachaRareItemImageByRarity(current_);
    Node* newImage = getGachaRareItemImageByRarity(rarity);
    Node* oldList = getGachaRareItemLayerByRarity(current_);
    Node* newList = getGachaRareItemLayerByRarity(rarity);
    if (!oldImage || !newImage || !oldList || !newList) return;
    // The new list is still transparent here, so it can take its place before the old one has
    // gone.
    newList->setPositionX(0);
    oldImage->runAction(
        act::sequence({act::fadeOut(kFade), act::call([newImage] { newImage->runAction(act::fadeIn(kFade)); })}));
    const float away = getContentSize().width;
    // Runs after 0.3 seconds, when the old list has faded out: the buttons change, the old list
    // moves aside and the new one fades in. After 0.6 seconds current_ follows, so that the next
    // change starts from the rarity then on show.
    const auto arrive = [this, rarity, oldList, newList, away] {
        for (const GachaRareItemRarity each : gacha_rarity::kAll) {
            setPicture(background_.get(), kButtonTags[indexOf(each)], gacha_rarity::buttonImage(each, each == rarity));
        }
        oldList->setPositionX(away);
        newList->runAction(act::sequence({act::fadeIn(kFade), act::call([this, rarity] { current_ = rarity; })}));
    };
    oldList->runAction(act::sequence({act::fadeOut(kFade), act::call(arrive)}));
}

void LayerGachaSpecialPieceItem::onPushTryButton(int itemId) {
    // The page is a tab of the collection screen's tab view.
    auto* collection = getParent() ? dynamic_cast<LayerGachaCollection*>(getParent()->getParent()) : nullptr;
    // collection is null when the page has no parent or lies under another kind of screen: the
    // lookup goes exactly two levels up, so a different nesting would lose it.
    GachaAvatarFitting* fitting = GachaAvatarFitting::createWithItemID(itemId, collection);
    if (!fitting) return;
    Popup* popup = Popup::createEmpty(fitting->getContentSize());
    if (!popup) return;
    popup->setDelegate(this);
    popup->addPart(fitting);
    fittingPopup_ = popup;
    popup->show();
}

void LayerGachaSpecialPieceItem::onPushGardenButton(engine::Node* button) {
    // The button goes along whole, with the character id that getRareItemLayer gave it as its tag.
    // Without a delegate the tap does nothing.
    if (delegate_) delegate_->layerGachaSpecialPieceItemOnPushGardenButton(button);
}
