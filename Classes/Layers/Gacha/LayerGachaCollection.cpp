#include "Layers/Gacha/LayerGachaCollection.h"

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

namespace {

constexpr int kPieceTabTag = 101, kSpecialTabTag = 102;
constexpr float kPageHeight = 712;

}  // namespace

bool LayerGachaCollection::initWithArguments(VariantMap arguments, SceneMain* scene) {
    if (!BaseLayerMain::initWithArguments(std::move(arguments), scene)) return false;
    const int gachaId = getArguments().contains("GachaID") ? getArguments().at("GachaID").asInt() : 0;
    setCommonLayerConfig(CommonLayerConfigType::TitleAndNavigation);
    setBackground("gacha/gacha_background.png");
    gacha_ = ModelManager::getInstance()->getGachaDataManager()->getGachaModelByGachaID(gachaId);

    const Vec2 middle{getLayerSize().width / 2, getLayerSize().height / 2};
    const float width = getContentRect().size.width;
    auto* tab =
        ButtonToggle::create("gacha/piece_collection/gacha_piece_collection_button_piece_collection_off.png",
                             "gacha/piece_collection/gacha_piece_collection_button_piece_collection_on.png", "", false);
    tab->setIsScaleTouchEffectValid(false);
    tab->setTag(kPieceTabTag);
    tab->setStatus(true);
    onTap(tab, [this] { onPushTabChangeButton(kPieceTabTag); });
    pieceTab_ = place(this, tab, {0, middle.y + 320}, anchor::kBottomLeft);
    auto* special = ButtonToggle::create(
        "gacha/piece_collection/gacha_piece_collection_button_special_piece_item_off.png",
        "gacha/piece_collection/gacha_piece_collection_button_special_piece_item_on.png", "", false);
    special->setIsScaleTouchEffectValid(false);
    special->setTag(kSpecialTabTag);
    onTap(special, [this] { onPushTabChangeButton(kSpecialTabTag); });
    specialTab_ = place(this, special, {width, middle.y + 320}, anchor::kBottomRight);
    place(this, BaseSprite::create("gacha/piece_collection/gacha_piece_collection_icon_heart.png", true),
          {middle.x, middle.y + 240}, anchor::kBottom);

    auto* tabs = TabViewLayer::create();
    tabs->setIsEnableToScroll(false);
    tabs->setContentSize({width, kPageHeight});
    tabs->setPosition(0, middle.y - 390);
    addChild(tabs);
    tabView_ = tabs;
    if (auto* pieces = LayerGachaPieceCollection::createWithGachaModel(gacha_, tabs->getContentSize())) {
        tabs->addTab(pieces);
        pieces_ = pieces;
    }
    if (auto* specials = LayerGachaSpecialPieceItem::createWithGachaModel(gacha_, tabs->getContentSize())) {
        specials->setDelegate(this);
        specials->setPosition(tabs->getContentSize().width, 0);
        tabs->addTab(specials);
        specials_ = specials;
    }
    return true;
}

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

void LayerGachaCollection::didFinishTransitionLayerAnimation(bool incoming) {
    if (!incoming) return;
    // The animated arrival has made every part opaque, also those that are hidden by their opacity.
    if (pieces_) pieces_->showSellModeAsItIs();
    if (specials_) specials_->showOnlyCurrentRarity();
}
