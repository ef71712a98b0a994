/*
 * Sets up the shared parts of the heart gacha screens and sends the draw. A screen calls
 * initDrawScreen first, since everything else reads gacha_, then adds the play buttons and the
 * points plate. A tap goes through onPushGachaButton, which either offers an item for more points
 * or hands over to playGacha, and a finished request leads to the production layer. multiCount_
 * carries the size of the multi draw from the last updateMultiButton to the tap.
 */
#include "Layers/Gacha/GachaDrawScreen.h"

#include <algorithm>

#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/Item/ItemPopupManager.h"
#include "Models/Gacha/GachaDataManager.h"
#include "Models/Gacha/GachaRequests.h"
#include "Models/Mail/MailRequests.h"
#include "Models/ModelManager.h"
#include "Models/Stores.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"
#include "layouts/gacha/gacha.h"

namespace {

using PlayButtons = layout::gacha::PlayButtons;

}  // namespace

bool GachaDrawScreen::initDrawScreen(VariantMap arguments, Navigator* scene) {
    if (!initWithArguments(std::move(arguments), scene)) return false;
    setCommonLayerConfig(kCommonFrame);
    setBackground("gacha/gacha_background.png");
    // Without the argument the id is 0, which isPartners never accepts as the partner's gacha.
    const int gachaId = getArguments().contains("GachaID") ? getArguments().at("GachaID").asInt() : 0;
    gacha_ = ModelManager::getInstance()->getGachaDataManager()->getGachaModelByGachaID(gachaId);
    return true;
}

bool GachaDrawScreen::isPartners() const {
    return gacha_->getGachaID() != 0 && gacha_->getCharacterID() == stores::user()->getCharaId();
}

void GachaDrawScreen::addPlayButtons(Vec2 middle, bool allowsFree) {
    playButtons_ = UIGenerator::create(PlayButtons::kPath);
    if (!playButtons_) return;
    playButtons_->setAnchorPoint(anchor::kMiddle);
    playButtons_->setPosition(middle);
    addChild(playButtons_);
    // With allowsFree, exactly one state shows: disabled on another character's gacha, free while
    // the partner's free draw is open, otherwise the paid buttons. Without it the paid buttons
    // always show.
    const bool isFree = allowsFree && isPartners() && stores::user()->getIsFreeGacha();
    const bool isPlayable = !allowsFree || (isPartners() && !isFree);
    setShown(playButtons_, PlayButtons::kFree, isFree);
    setShown(playButtons_, PlayButtons::kDisabled, allowsFree && !isPartners());
    setShown(playButtons_, PlayButtons::kPlay, isPlayable);
    setShown(playButtons_, PlayButtons::kMulti, isPlayable);
    setText(playButtons_, PlayButtons::kCost, std::to_string(gacha_->getGachaPoint()));
    onTap(playButtons_, PlayButtons::kFree, [this] { onPushGachaButton(GachaProductionType::Single); });
    onTap(playButtons_, PlayButtons::kPlay, [this] { onPushGachaButton(GachaProductionType::Single); });
    onTap(playButtons_, PlayButtons::kMulti, [this] { onPushGachaButton(GachaProductionType::Multi); });
    updateMultiButton();
}

engine::Node* GachaDrawScreen::addPoints(const char* path, int pointsTag, int plusTag) {
    points_ = UIGenerator::create(path);
    if (!points_) return nullptr;
    // Kept so that refreshPoints later writes to the same label of whichever plate layout was
    // given.
    pointsTag_ = pointsTag;
    addChild(points_);
    onTap(points_, plusTag,
          [this] { ItemPopupManager::getInstance()->showPurchaseItemFlow(PurchaseItemPopupType::GachaPoint, this); });
    setText(points_, pointsTag_, std::to_string(stores::user()->getGachaPoint()));
    return points_;
}

void GachaDrawScreen::refreshPoints() {
    if (points_) setText(points_, pointsTag_, std::to_string(stores::user()->getGachaPoint()));
    if (isPartners() && !stores::user()->getIsFreeGacha()) updateMultiButton();
}

void GachaDrawScreen::updateMultiButton() {
    if (!playButtons_) return;
    // The count is stored because a tap on the multi button draws this many. With 3 affordable
    // draws at 100 points each, the button shows 3 and 300; with 1 or 0 it takes no touch and
    // hides both numbers.
    multiCount_ = gacha_->affordableDraws(stores::user()->getGachaPoint());
    const bool offersMulti = multiCount_ > 1;
    setTouchable(playButtons_, PlayButtons::kMulti, offersMulti);
    setShown(playButtons_, PlayButtons::kCount, offersMulti);
    setShown(playButtons_, PlayButtons::kMultiCost, offersMulti);
    setText(playButtons_, PlayButtons::kCount, std::to_string(multiCount_));
    setText(playButtons_, PlayButtons::kMultiCost, std::to_string(multiCount_ * gacha_->getGachaPoint()));
}

void GachaDrawScreen::onPushGachaButton(GachaProductionType type) {
    if (isDrawing_) return;
    // A free draw skips the price check, so it goes through even with no points. Otherwise too few
    // points open the item flow, with this screen as its delegate, and didUseItem then refreshes
    // the numbers.
    const bool isFree = stores::user()->getIsFreeGacha();
    if (!isFree && gacha_->affordableDraws(stores::user()->getGachaPoint()) < 1) {
        ItemPopupManager::getInstance()->showUseItemFlow(ItemLv::GachaPoint, this);
        return;
    }
    playGacha(type == GachaProductionType::Multi ? multiCount_ : 1, type);
}

VariantList GachaDrawScreen::playBatch(int gachaId, int playCount) {
    // The draw must stay first: the requests behind it fetch the state that the draw has changed.
    VariantList batch{requests::drawGacha(gachaId, playCount)};
    batch.push_back(Request::getRequestParam(action::kGetGacha));
    batch.push_back(Request::getRequestParam(action::kGetPresent));
    batch.push_back(requests::letters());
    for (const char* action : {action::kSpecialStory, action::kBadge, action::kStatus, action::kAvatar})
        batch.push_back(Request::getRequestParam(action));
    return batch;
}

void GachaDrawScreen::playGacha(int playCount, GachaProductionType type) {
    VariantList batch = playBatch(gacha_->getGachaID(), playCount);
    // Set before sending, so that a cancel reported at once is not overwritten and the buttons do
    // not stay locked. Success leaves it set, because the layer is being replaced.
    isDrawing_ = true;
    const VariantMap next{{"GachaID", gacha_->getGachaID()}, {"GachaProductionType", static_cast<int>(type)}};
    send(std::move(batch), {.done = [this, next] { replaceLayer(LayerType::GachaProduction, next, false); },
                            .cancelled = [this] { isDrawing_ = false; }});
}
