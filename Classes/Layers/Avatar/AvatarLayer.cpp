/*
 * Builds a dressed avatar from sprites, one for each material of the worn items, and alters it as
 * items go on and off. An item leads to its materials and each material to its frames; a material
 * whose sheet is still loading waits in `swap_` and is drawn when the sheet arrives. `worn_`
 * records the items and `drawn_` the materials that have sprites, so the two can differ while
 * pieces wait or slide. Dressing calls nest inside `Changing`, and `settleChange` shows their
 * joint result once the outermost has ended and nothing waits.
 */
#include "Layers/Avatar/AvatarLayer.h"

#include <algorithm>

#include "BaseClasses/BaseSprite.h"
#include "Layers/Avatar/AvatarParts.h"
#include "Layers/Avatar/AvatarSpriteSheets.h"
#include "Layers/Avatar/AvatarThumbnail.h"
#include "Models/Avatar/AvatarAPIModel.h"
#include "Models/Avatar/AvatarItemDBHelper.h"
#include "Models/ModelManager.h"
#include "Models/Stores.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/NodeUtils.h"
#include "UtilClasses/Print.h"
#include "engine/actions/Actions.h"
#include "engine/base/Clock.h"

namespace act = engine::act;

namespace {

using Items = AvatarItemDBHelper;
using Side = AvatarLayer::AvatarLayerType;

// The grey that fills the layer wherever no piece covers it.
constexpr Color4B kEmptyColor{166, 166, 166, 255};
constexpr int kNoItem = AvatarItemFacts::kNoItem;
constexpr int kOptionalCategoryType = 0;
// Tags the action that spans a whole partner change, so that a second change can be refused and a
// fresh drawing can cancel the first.
constexpr int kPartnerChangeAction = 1;
constexpr float kSlideSeconds = 0.5f;

/// The side that the player shows, on My Page and to friends, is the first avatar of most screens: its sheets stay for
/// the next screen. The other side's go with its last avatar.
bool keepsSheetsOf(Side side) {
    // With the garden shown, Garden gives true == true and keeps its sheets, while Room gives
    // false == true and does not. With the room shown it is the other way round.
    const bool showsGarden =
        ModelManager::getInstance()->getUserModel()->getAvatarType() == UserModel::AvatarType::Garden;
    return side == Side::None || (side == Side::Garden) == showsGarden;
}

/// Once pieces have moved to another picture, gives each piece drawn its frame there, so that the picture left goes.
void showWhereMoved(engine::Node* avatar, const AvatarSpriteSheets::Use& sheets) {
    for (engine::Node* child : avatar->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (!sprite || !sprite->getTexture()) continue;
        // The frame's name stays the same when its piece moves to another picture, so it serves as
        // the key to the new place. A sprite already on the right picture is left alone.
        engine::SpriteFrame* frame = sheets.frameNowNamed(sprite->getSpriteFrame()->getName());
        if (frame && frame->getTexture() != sprite->getTexture()) sprite->setSpriteFrame(frame);
    }
}

// A layer of no side gets a default list, tied to neither of the player's temporary lists.
AvatarWornList wornListOf(Side side, bool saves) {
    if (side == Side::None) return {};
    return {side == Side::Room ? UserConfig::WearingAvatarType::Room : UserConfig::WearingAvatarType::Garden, saves};
}

}  // namespace

// `init` is overloaded, so the member pointer type is spelled out in each of these factories to
// pick the right one.
AvatarLayer* AvatarLayer::createWithAvatarList(const std::vector<int>& items) {
    return engine::makeWith<AvatarLayer, bool (AvatarLayer::*)(const std::vector<int>&)>(&AvatarLayer::init, items);
}

AvatarLayer* AvatarLayer::createWithType(Side type, bool saveWornList) {
    return engine::makeWith<AvatarLayer, bool (AvatarLayer::*)(Side, bool)>(&AvatarLayer::init, type, saveWornList);
}

AvatarLayer* AvatarLayer::createAfterPuttingOn(int itemId) {
    return engine::makeWith<AvatarLayer, bool (AvatarLayer::*)(int)>(&AvatarLayer::init, itemId);
}

Side AvatarLayer::sideOf(int itemId) {
    return Items::getCategorySelectionType(itemId) == Items::SelectionType::Garden ? Side::Garden : Side::Room;
}

std::vector<int> AvatarLayer::getSavedItems(Side type) {
    if (type == Side::None) return {};
    return type == Side::Room ? stores::avatars()->getEquippedRoomAvatars()
                              : stores::avatars()->getEquippedGardenAvatars();
}

// The side, its list and the sheet policy are set before the items are drawn, because drawing
// writes the worn list and starts asking for sheets.
bool AvatarLayer::init(Side type, bool saveWornList) {
    type_ = type;
    worn_ = wornListOf(type, saveWornList);
    sheets_.setKeepsSheets(keepsSheetsOf(type));
    return init(getSavedItems(type));
}

// `type_` stays None here, so this avatar keeps its changes out of the side's temporary list and
// lets its pieces go while covered. An item that the saved outfit already has is taken off by the
// toggle.
bool AvatarLayer::init(int itemId) {
    sheets_.setKeepsSheets(keepsSheetsOf(sideOf(itemId)));
    if (!init(getSavedItems(sideOf(itemId)))) return false;
    avatarItemClicked(itemId);
    return true;
}

bool AvatarLayer::init(const std::vector<int>& items) {
    if (!initWithColor(kEmptyColor, kWidth, kHeight)) return false;
    setIgnoreAnchorPointForPosition(false);
    setTag(kTag);
    // Registered before the first drawing, so that pieces moved by the loads it starts are
    // followed too.
    sheets_.whenPiecesMove([this] { showWhereMoved(this, sheets_); });
    drawAvatarItems(items);
    return true;
}

void AvatarLayer::onEnter() {
    LayerColor::onEnter();
    // A layer can enter more than once, and a second listener would call back twice for one tap.
    // `callback_` is read at the tap, so it may be set or replaced after entering.
    if (!std::exchange(hasListener_, true))
        avatar_parts::onTapThrough(this, [this] {
            if (callback_) callback_();
        });
}

// The worn list.

std::vector<int> AvatarLayer::getAvatarItemsInUse() const {
    return worn_.items();
}

bool AvatarLayer::isInUse(int itemId) const {
    return worn_.contains(itemId);
}

void AvatarLayer::updateLocalAvatarList(const std::vector<int>& items) {
    worn_.set(items);
}

// Drawing.

void AvatarLayer::prefetchItems(const std::vector<int>& itemIds) {
    std::vector<std::string> names;
    for (const int itemId : itemIds)
        std::ranges::copy(facts_->piecesOf(itemId, willLoadAnimation_), std::back_inserter(names));
    // All names go in one call, since each request replaces the one before; a call per item would
    // leave just the last item's pieces.
    sheets_.prefetch(names);
}

void AvatarLayer::drawAvatarItems(const std::vector<int>& items) {
    // The old pieces go first, because a material still listed in `drawn_` would be skipped as
    // already there. The closing `settleChange` also makes an empty list count as whole.
    removePieces();
    updateLocalAvatarList(items);
    for (const int itemId : items) drawAvatarItem(itemId, false);
    settleChange();
}

void AvatarLayer::removePieces() {
    // Otherwise a partner change under way would later slide its items into the new drawing.
    stopActionByTag(kPartnerChangeAction);
    removeAllChildren();
    drawn_.clear();
    swap_.clear();
    hasLetPiecesGo_ = false;
    // The next drawing counts as a first one, hidden until all its pieces have come.
    engine::Redraw::set(hasBeenWhole_, false);
}

void AvatarLayer::letPicturesGoWhileCovered() {
    // The worn list is kept, as `takePicturesBack` draws from it. Outline copies are left out
    // because they take no pictures from the sheets.
    if (type_ != Side::None || drawsOutlines_ || hasLetPiecesGo_) return;
    removePieces();
    sheets_.letGoOfAll();
    hasLetPiecesGo_ = true;
}

void AvatarLayer::takePicturesBack(std::function<void()> done) {
    if (!hasLetPiecesGo_) return done();
    // Stored before drawing: when every sheet is at hand, `drawAvatarItems` settles within the
    // call and runs it there and then.
    whenWhole_ = std::move(done);
    // A copy, as drawing the items writes the list again.
    drawAvatarItems(worn_.items());
}

void AvatarLayer::drawAvatarItem(int itemId, bool slideIn) {
    worn_.add(itemId);
    for (AvatarMaterialModel* material : facts_->materialsOf(itemId)) drawAvatarMaterial(material, slideIn);
}

AvatarSpriteSheets::Lookup AvatarLayer::findFrame(const std::string& name) {
    if (drawsOutlines_) return {AvatarSpriteSheets::outlineNamed(name)};
    // The callback retries everything that waits, not just this name, so it does not matter which
    // material asked first.
    return sheets_.findFrame(name, engine::guarded(this, [this] { drawWaitingMaterials(); }));
}

void AvatarLayer::drawWaitingMaterials() {
    // The waiting materials are taken out before they are tried again, and one whose sheet is
    // still missing joins the queue anew. With pieces on two sheets, the first arrival draws its
    // own and the rest wait for the second.
    for (const RefPtr<AvatarMaterialModel>& material : swap_.takeWaiting()) drawAvatarMaterial(material.get(), false);
    settleChange();
}

void AvatarLayer::settleChange() {
    // Inside a dressing call, or with a piece still to come, showing the change now would show
    // half of it.
    if (changing_ > 0 || swap_.hasWaiting()) return;
    engine::Redraw::set(hasBeenWhole_, true);
    swap_.settle();
    // Emptied before the call, so that it runs once and may itself ask for another drawing.
    if (const auto done = std::exchange(whenWhole_, {})) done();
}

void AvatarLayer::drawTree(engine::Renderer& renderer, const engine::Transform& toWorld) {
    // Rather than grey with some of its pieces.
    if (!swap_.hasWaiting() || hasBeenWhole_) LayerColor::drawTree(renderer, toWorld);
}

RefList<AvatarMaterialInfo>::iterator AvatarLayer::findDrawn(int materialId) {
    return std::ranges::find_if(drawn_, [materialId](const auto& info) { return info->getMaterialID() == materialId; });
}

void AvatarLayer::drawAvatarMaterial(AvatarMaterialModel* material, bool slideIn) {
    const int materialId = material->getMaterialID();
    // Items may share a material or name the same back layer; it gets one sprite.
    if (findDrawn(materialId) != drawn_.end()) return;
    const auto [frame, isLoading] = findFrame(material->getAvatarImage());
    // Every animation frame is looked up even after one proves to be loading, since counting does
    // not stop early. The material waits until its own frame and all of these have finished
    // loading, so that its animation does not start with frames left out.
    const std::vector<std::string> animation = animationFramesOf(material);
    // The frames of its animation come from the same decoding of their sheet.
    const bool isAnimationLoading =
        std::ranges::count_if(animation, [this](const std::string& name) { return findFrame(name).isLoading; }) > 0;
    if (isLoading || isAnimationLoading) {
        swap_.wait(material);
        // Its drawing hides the avatar while pieces wait.
        engine::Redraw::note();
        return;
    }
    // Not loading and no frame means that the piece does not exist. It is not recorded, and its
    // back layers are not drawn.
    if (!frame) return Print::error("アバター素材がありません: %s", material->getAvatarImage().c_str());

    auto* sprite = engine::Sprite::createWithSpriteFrame(frame);
    sprite->setAnchorPoint(anchor::kTopLeft);
    // The data measures y downwards from the top, the layer upwards from the bottom: in a layer
    // 400 high, y 30 puts the piece's top edge at 370. A sliding piece starts one layer width to
    // the left, which the move below makes up.
    sprite->setPosition(material->getPositionX() - (slideIn ? kWidth : 0),
                        static_cast<int>(getContentSize().height - material->getPositionY()));
    if (!animation.empty()) loadAnimation(sprite, material, animation);
    if (slideIn) sprite->runAction(act::moveBy(kSlideSeconds, {kWidth, 0}));
    // In a change to a picture already shown, the new piece stays hidden until `settleChange`, so
    // that it does not appear beside the one it replaces. In a first drawing `drawTree` hides the
    // whole layer instead.
    if (hasBeenWhole_ && swap_.isUnderWay(changing_ > 0)) swap_.holdBack(sprite);

    // Recorded before its back layers, so that layers which name each other do not recurse for ever.
    auto* info = engine::make<AvatarMaterialInfo>();
    info->setMaterialID(materialId);
    info->setSprite(sprite);
    drawn_.emplace_back(info);
    if (material->getHasBackLayer() == 1) {
        for (AvatarMaterialModel* back : Items::getBackLayerMaterials(materialId)) drawAvatarMaterial(back, slideIn);
    }
    addChild(sprite, material->getZOrder(), materialId);
}

std::vector<std::string> AvatarLayer::animationFramesOf(AvatarMaterialModel* material) const {
    return willLoadAnimation_ ? AvatarItemFacts::animationFramesOf(*material) : std::vector<std::string>{};
}

void AvatarLayer::loadAnimation(engine::Sprite* sprite, AvatarMaterialModel* material,
                                const std::vector<std::string>& frameNames) {
    // Frames of different sizes then change about a common centre instead of a corner.
    NodeUtils::convertAnchorPointToCenter(sprite);
    const auto [pause, perFrame] = AvatarItemFacts::animationSecondsOf(*material);
    // By name, as a frame's picture may change while the animation runs.
    std::vector<std::string> frames = {material->getAvatarImage()};
    // Frames that the sheets lack are left out, so the animation runs on with those that exist.
    std::ranges::copy_if(frameNames, std::back_inserter(frames),
                         [this](const std::string& name) { return sheets_.frameNamed(name) != nullptr; });
    frames.push_back(material->getAvatarImage());

    // One round is the pause, the material's own frame, the others, and its own again. With a
    // pause of 3 seconds, 0.1 per frame and two other frames, it lasts 3 + 4 × 0.1 = 3.4 seconds.
    std::vector<engine::Action*> steps = {act::delay(pause)};
    for (const std::string& name : frames) {
        steps.push_back(act::call([this, sprite, name] {
            if (engine::SpriteFrame* frame = sheets_.frameNowNamed(name)) sprite->setSpriteFrame(frame);
        }));
        steps.push_back(act::delay(perFrame));
    }
    sprite->runAction(act::repeatForever(act::sequence(steps)));
}

void AvatarLayer::removeAvatarMaterial(AvatarMaterialModel* material, bool slideOut) {
    // A material taken off before its sheet has come must not be drawn when it does. It has no
    // sprite yet, so the search below ends the call.
    swap_.stopWaiting(material->getMaterialID());
    engine::Redraw::note();
    const auto found = findDrawn(material->getMaterialID());
    if (found == drawn_.end()) return;
    engine::Sprite* sprite = (*found)->getSprite();
    if (slideOut) {
        // A sliding piece removes itself at the end of its move, so the swap must not handle it as
        // well.
        swap_.forget(sprite);
        sprite->runAction(act::sequence({act::moveBy(kSlideSeconds, {-kWidth, 0}), act::removeSelf()}));
    } else {
        // During a change to a whole picture the old piece stays visible until its replacement is
        // ready.
        swap_.takeOff(sprite, changing_ > 0 && hasBeenWhole_);
    }
    // Erased before the back layers are removed, so that layers naming each other end the
    // recursion. It also lets the same material be drawn again while its old sprite is still on
    // show.
    drawn_.erase(found);
    if (material->getHasBackLayer() != 1) return;
    for (AvatarMaterialModel* back : Items::getBackLayerMaterials(material->getMaterialID())) {
        removeAvatarMaterial(back, slideOut);
    }
}

// Dressing.

void AvatarLayer::avatarItemClicked(int itemId) {
    if (isInUse(itemId)) {
        takeOffAvatarItem(itemId);
    } else {
        putOnAvatarItem(itemId);
    }
}

void AvatarLayer::putOnAvatarItem(int itemId) {
    const Changing change(this);
    // With no partner chosen, a partner item just brings up the notice, and the outfit stays as it
    // was.
    if (Items::isPrinceAvatar(itemId) && stores::avatars()->getCurrentPrince() == AvatarAPIModel::kNoPrince) {
        return avatar_parts::showUnsetPrinceNotice(itemId);
    }
    // The new item's categories are passed on, so that they are not filled with defaults first. If
    // a worn item covers categories 2 and 3 and the new one covers 2, only 3 may get a default.
    const std::vector<int> incoming = facts_->categoriesOf(itemId);
    for (const int worn : facts_->overlapping(itemId, getAvatarItemsInUse())) takeOffAvatarItem(worn, incoming);
    drawAvatarItem(itemId, false);
}

void AvatarLayer::readAheadForPuttingOn(int itemId) {
    facts_->readAheadForPuttingOn(itemId, getAvatarItemsInUse());
}

void AvatarLayer::takeOffAvatarItem(int itemId, const std::vector<int>& incomingCategories) {
    // Called from `putOnAvatarItem` this raises the depth to 2, and leaving lowers it to 1, so
    // nothing settles until the new item has been drawn as well.
    const Changing change(this);
    const RefList<AvatarMaterialModel> materials = facts_->materialsOf(itemId);
    for (AvatarMaterialModel* material : materials) {
        if (material->hasDefaultItem() || material->getCategoryDrawingType() == kOptionalCategoryType) {
            removeAvatarMaterial(material);
        }
    }
    if (!worn_.forget(itemId)) Print::error("削除予定のアバターアイテムがみつからなかった");

    for (const int category : facts_->vacatedCategoriesOf(itemId)) {
        if (std::ranges::count(incomingCategories, category) > 0) continue;
        const int fallback = Items::getDefaultAvatarItemID(category);
        // `kNoItem` marks a category that may stay empty. A default that is drawn also joins the
        // worn list, like an item put on by hand.
        if (fallback != kNoItem) drawAvatarItem(fallback, false);
    }
}

// The partner.

bool AvatarLayer::changePrinceTo(int characterId) {
    // The tagged action covers both slides: 0.5 seconds out and 0.5 in, or just 0.5 when no
    // partner item was worn. Until it ends, another change is refused.
    if (getActionByTag(kPartnerChangeAction)) {
        Print::log("彼変更途中なので、処理なし");
        return false;
    }
    std::vector<int> outgoing = getAvatarItemsInUse();
    std::erase_if(outgoing, std::not_fn(Items::isPrinceAvatar));
    slideOutPrinceAvatars(outgoing);

    // He is listed at once, so that a save during the slide does not store the garden without him.
    const std::vector<int> incoming = AvatarItemFacts::partnerItemsOf(characterId);
    std::vector<int> worn = getAvatarItemsInUse();
    std::ranges::copy(incoming, std::back_inserter(worn));
    updateLocalAvatarList(worn);

    const auto slideIn = [this, incoming] {
        for (const int itemId : incoming) {
            // The outfit can change during the slide out, so an item taken off meanwhile is not
            // brought back.
            if (isInUse(itemId)) drawAvatarItem(itemId, true);
        }
    };
    runAction(act::sequence({act::after(outgoing.empty() ? 0 : kSlideSeconds, slideIn), act::delay(kSlideSeconds)}))
        ->setTag(kPartnerChangeAction);
    return true;
}

void AvatarLayer::slideOutPrinceAvatars(const std::vector<int>& items) {
    for (const int itemId : items) {
        // Unlike `takeOffAvatarItem`, this removes every material and fills no vacated category
        // with a default, as the new partner's items follow.
        for (AvatarMaterialModel* material : Items::getAvatarMaterials(itemId)) removeAvatarMaterial(material, true);
        if (!worn_.forget(itemId)) Print::error("削除予定のアバターアイテムがみつからなっかた");
    }
}

// The thumbnail.

std::string AvatarLayer::createThumbnail() {
    // The copy is made once, empty, and its flags are set before it draws anything, so it never
    // asks for a sheet. Being of no side, it keeps its own worn list and leaves this avatar's
    // alone.
    if (!thumbnailCopy_) {
        thumbnailCopy_ = createWithAvatarList({});
        thumbnailCopy_->facts_ = facts_;
        thumbnailCopy_->drawsOutlines_ = true;
        // A thumbnail shows each animated piece's own frame.
        thumbnailCopy_->willLoadAnimation_ = false;
    }
    thumbnailCopy_->setAnchorPoint(anchor::kBottomLeft);
    thumbnailCopy_->drawAvatarItems(getAvatarItemsInUse());

    const std::string path = AvatarThumbnail::newPath(static_cast<int>(type_));
    AvatarThumbnail::write(*thumbnailCopy_, AvatarThumbnail::square(), path);
    // Empties the copy, which is kept for the next thumbnail, so that it holds no pieces in
    // between.
    thumbnailCopy_->drawAvatarItems({});
    return path;
}

std::string AvatarLayer::getThumbnailBase64Code(const std::string& path) {
    return AvatarThumbnail::takeBase64(path);
}
