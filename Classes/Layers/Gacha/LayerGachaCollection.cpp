/*
 * Puts two pages of one gacha, its pieces and its special rewards, into a tab view that is
 * switched by two toggle buttons instead of scrolling. Init looks the gacha up by the id in the
 * arguments and hands the same record to both pages. The buttons report their tag to
 * onPushTabChangeButton, which sets both toggles and the page together. The pages are held weakly,
 * since the tab view keeps them, and are told to restore their hidden parts once the screen has
 * arrived.
 */
#include "Layers/Gacha/LayerGachaCollection.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Buttons/ButtonToggle.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Popup.h"
#include "BaseClasses/TabViewLayer.h"
#include "BaseClasses/Tags.h"
#include "Layers/Gacha/LayerGachaPieceCollection.h"
#include "Models/Character/CharacterDataManager.h"
#include "Models/Character/CharacterModel.h"
#include "Models/Gacha/GachaDataManager.h"
#include "Models/ModelManager.h"
#include "layouts/gacha/places.h"

namespace {

// The tags tell onPushTabChangeButton which button was tapped; they are not page indexes.
constexpr int kPieceTabTag = 101, kSpecialTabTag = 102;
using Places = layout::gacha::Collection;

}  // namespace

bool LayerGachaCollection::initWithArguments(VariantMap arguments, Navigator* scene) {
    if (!BaseLayerMain::initWithArguments(std::move(arguments), scene)) return false;
    const int gachaId = getArguments().contains("GachaID") ? getArguments().at("GachaID").asInt() : 0;
    setCommonLayerConfig(kCommonFrame);
    setBackground("gacha/gacha_background.png");
    gacha_ = ModelManager::getInstance()->getGachaDataManager()->getGachaModelByGachaID(gachaId);

    const Rect screen{0, 0, getContentRect().size.width, getLayerSize().height};
    auto* tab =
        ButtonToggle::create("gacha/piece_collection/gacha_piece_collection_button_piece_collection_off.png",
                             "gacha/piece_collection/gacha_piece_collection_button_piece_collection_on.png", "", false);
    tab->setIsScaleTouchEffectValid(false);
    tab->setTag(kPieceTabTag);
    // The piece tab starts switched on, to match the page at index 0.
    tab->setStatus(true);
    onTap(tab, [this] { onPushTabChangeButton(kPieceTabTag); });
    pieceTab_ = place(this, tab, {});
    auto* special = ButtonToggle::create(
        "gacha/piece_collection/gacha_piece_collection_button_special_piece_item_off.png",
        "gacha/piece_collection/gacha_piece_collection_button_special_piece_item_on.png", "", false);
    special->setIsScaleTouchEffectValid(false);
    special->setTag(kSpecialTabTag);
    onTap(special, [this] { onPushTabChangeButton(kSpecialTabTag); });
    specialTab_ = place(this, special, {});
    auto* heart =
        place(this, BaseSprite::create("gacha/piece_collection/gacha_piece_collection_icon_heart.png", true), {});

    auto* tabs = TabViewLayer::create();
    tabs->setIsEnableToScroll(false);
    // This comes before the pages are made, because they are built to the size the tab view has
    // after its placement.
    arrange(Places::kPath,
            {{Places::kPieceTab, tab}, {Places::kSpecialTab, special}, {Places::kHeart, heart}, {Places::kPages, tabs}},
            screen);
    addChild(tabs);
    tabView_ = tabs;
    // The order of the two addTab calls gives the indexes used in onPushTabChangeButton: pieces 0,
    // specials 1.
    if (auto* pieces = LayerGachaPieceCollection::createWithGachaModel(gacha_, tabs->getContentSize())) {
        tabs->addTab(pieces);
        pieces_ = pieces;
    }
    if (auto* specials = LayerGachaSpecialPieceItem::createWithGachaModel(gacha_, tabs->getContentSize())) {
        specials->setDelegate(this);
        // The second page stands one page width to the right of the first: in a view 600 wide it
        // starts at x 600.
        specials->setPosition(tabs->getContentSize().width, 0);
        tabs->addTab(specials);
        specials_ = specials;
    }
    return true;
}

// Both toggles are set from the one tag, so exactly one is on, even when the tab already chosen is
// tapped again.
void LayerGachaCollection::onPushTabChangeButton(int tag) {
    if (!pieceTab_ || !specialTab_ || !tabView_) return;
    pieceTab_->setStatus(tag == kPieceTabTag);
    specialTab_->setStatus(tag == kSpecialTabTag);
    tabView_->goToTabWithoutAnimation(tag == kPieceTabTag ? 0 : 1);
}

void LayerGachaCollection::onPushGachaAvatarFittingGachaButton(Popup* popup) {
    if (popup) popup->hide();
    popLayer();
}

// The sender's tag carries the character id that the avatar screen expects as "princeId", so
// whoever makes that button must set the tag.
void LayerGachaCollection::layerGachaSpecialPieceItemOnPushGardenButton(Node* sender) {
    pushLayer(LayerType::AvatarChange, VariantMap{{"willShowChangePrice", true}, {"princeId", sender->getTag()}});
}

void LayerGachaCollection::setTitleWithGachaModel() {
    const CharacterModel* character =
        ModelManager::getInstance()->getCharacterDataManager()->getCharacterModelByCharacterID(
            gacha_->getCharacterID());
    // A gacha without a known character is named by itself.
    setTitleBar(character ? character->getCharaName() : gacha_->getGachaName());
}

// Runs for arrival only; on the way out nothing needs restoring.
void LayerGachaCollection::didFinishTransitionLayerAnimation(bool incoming) {
    if (!incoming) return;
    // The animated arrival has made every part opaque, also those that are hidden by their opacity.
    if (pieces_) pieces_->showSellModeAsItIs();
    if (specials_) specials_->showOnlyCurrentRarity();
}
