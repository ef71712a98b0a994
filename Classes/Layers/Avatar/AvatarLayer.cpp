#include "Layers/Avatar/AvatarLayer.h"

#include <algorithm>
#include <set>

#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Popup.h"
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
#include "UtilClasses/UserConfig.h"
#include "engine/actions/Actions.h"
#include "engine/base/Clock.h"
#include "engine/input/EventDispatcher.h"
#include "layouts/dressup/dressup.h"

namespace act = engine::act;

namespace {

using Items = AvatarItemDBHelper;
using Side = AvatarLayer::AvatarLayerType;

constexpr Color4B kEmptyColor{166, 166, 166, 255};
constexpr int kNoItem = -1;
constexpr int kOptionalCategoryType = 0;
constexpr int kPartnerChangeAction = 1;
constexpr float kSlideSeconds = 0.5f;
constexpr float kTapSlop = 50;
constexpr char kThumbnailFolder[] = "avatar_thumbnail";

UserConfig::WearingAvatarType wornListOf(Side side) {
    return side == Side::Room ? UserConfig::WearingAvatarType::Room : UserConfig::WearingAvatarType::Garden;
}

/// The side that the player shows, on My Page and to friends, is the first avatar of most screens: its sheets stay for
/// the next screen. The other side's go with its last avatar.
bool keepsSheetsOf(Side side) {
    const bool showsGarden =
        ModelManager::getInstance()->getUserModel()->getAvatarType() == UserModel::AvatarType::Garden;
    return side == Side::None || (side == Side::Garden) == showsGarden;
}

bool contains(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

/// The categories that the item keeps empty, and that need a default item once it is off.
std::vector<int> emptiedCategoriesOf(int itemId) {
    const AvatarItemModel* item = Items::getAvatarItem(itemId);
    if (!item || item->getHasNullLayer() != 1) return {};
    std::vector<int> categories = Items::getNullLayerCategoryDrawingIDs(itemId);
    std::erase_if(categories, [](int category) {
        return !AvatarMaterialModel::hasDefaultItem(Items::getCategoryDrawingType(category));
    });
    return categories;
}

/// What taking the item off leaves empty, for its defaults to fill.
std::vector<int> vacatedCategoriesOf(int itemId, const RefList<AvatarMaterialModel>& materials) {
    std::vector<int> vacated = emptiedCategoriesOf(itemId);
    for (AvatarMaterialModel* material : materials) {
        if (material->hasDefaultItem()) vacated.push_back(material->getCategoryDrawingID());
    }
    return vacated;
}

}  // namespace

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

bool AvatarLayer::init(Side type, bool saveWornList) {
    type_ = type;
    savesWornList_ = saveWornList;
    sheets_.setKeepsSheets(keepsSheetsOf(type));
    return init(getSavedItems(type));
}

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
    drawAvatarItems(items);
    return true;
}

void AvatarLayer::onEnter() {
    LayerColor::onEnter();
    if (std::exchange(hasListener_, true)) return;
    auto* listener = engine::TouchListener::create();
    listener->onBegan = [](const engine::Touch&) { return true; };
    listener->onEnded = [this](const engine::Touch& touch) {
        const bool isTap = (touch.getLocation() - touch.getStartLocation()).length() < kTapSlop;
        if (callback_ && isTap && containsWorldPoint(touch.getLocation())) callback_();
    };
    getEventDispatcher()->addListener(listener, this);
}

// The worn list.

std::vector<int> AvatarLayer::getAvatarItemsInUse() const {
    return type_ == Side::None ? ownItems_ : UserConfig::getInstance()->getTempWearingAvtarItems(wornListOf(type_));
}

bool AvatarLayer::isInUse(int itemId) const {
    return contains(getAvatarItemsInUse(), itemId);
}

void AvatarLayer::updateLocalAvatarList(const std::vector<int>& items) {
    if (type_ == Side::None) {
        ownItems_ = items;
    } else if (savesWornList_) {
        UserConfig::getInstance()->setTempWearingAvatarItems(items, wornListOf(type_));
    }
}

bool AvatarLayer::forget(int itemId) {
    std::vector<int> worn = getAvatarItemsInUse();
    const auto found = std::ranges::find(worn, itemId);
    if (found == worn.end()) return false;
    worn.erase(found);
    updateLocalAvatarList(worn);
    return true;
}

// Drawing.

void AvatarLayer::prefetchItems(const std::vector<int>& itemIds) {
    std::vector<std::string> names;
    for (const int itemId : itemIds) std::ranges::copy(piecesOf(itemId), std::back_inserter(names));
    sheets_.prefetch(names);
}

const std::vector<std::string>& AvatarLayer::piecesOf(int itemId) {
    if (const auto found = piecesOfItem_.find(itemId); found != piecesOfItem_.end()) return found->second;
    std::vector<int> items = {itemId};
    for (const int category : vacatedCategoriesOf(itemId, materialsOf(itemId))) {
        if (const int fallback = fallbackOf(category); fallback != kNoItem) items.push_back(fallback);
    }
    std::vector<std::string> names;
    std::set<int> seen;
    // Back layers may name each other.
    const std::function<void(AvatarMaterialModel*)> add = [&](AvatarMaterialModel* material) {
        if (!seen.insert(material->getMaterialID()).second) return;
        names.push_back(material->getAvatarImage());
        std::ranges::copy(animationFramesOf(material), std::back_inserter(names));
        if (material->getHasBackLayer() != 1) return;
        for (AvatarMaterialModel* back : Items::getBackLayerMaterials(material->getMaterialID())) add(back);
    };
    for (const int item : items) {
        for (AvatarMaterialModel* material : materialsOf(item)) add(material);
    }
    return piecesOfItem_.emplace(itemId, std::move(names)).first->second;
}

const RefList<AvatarMaterialModel>& AvatarLayer::materialsOf(int itemId) {
    auto& materials = facts_->materials;
    auto found = materials.find(itemId);
    if (found == materials.end()) found = materials.emplace(itemId, Items::getAvatarMaterials(itemId)).first;
    return found->second;
}

const std::vector<int>& AvatarLayer::categoriesOf(int itemId) {
    auto& categories = facts_->categories;
    if (const auto found = categories.find(itemId); found != categories.end()) return found->second;
    std::vector<int> filled = Items::getNullLayerCategoryDrawingIDs(itemId);
    std::ranges::copy(Items::getAllMaterialsCategoryDrawingIDs(itemId), std::back_inserter(filled));
    return categories.emplace(itemId, std::move(filled)).first->second;
}

int AvatarLayer::fallbackOf(int category) {
    auto& fallbacks = facts_->fallbacks;
    auto found = fallbacks.find(category);
    if (found == fallbacks.end()) found = fallbacks.emplace(category, Items::getDefaultAvatarItemID(category)).first;
    return found->second;
}

void AvatarLayer::drawAvatarItems(const std::vector<int>& items) {
    removePieces();
    updateLocalAvatarList(items);
    for (const int itemId : items) drawAvatarItem(itemId, false);
    settleChange();
}

void AvatarLayer::removePieces() {
    stopActionByTag(kPartnerChangeAction);
    removeAllChildren();
    drawn_.clear();
    waiting_.clear();
    leaving_.clear();
    arriving_.clear();
    hasLetPiecesGo_ = false;
    engine::Redraw::set(hasBeenWhole_, false);
}

void AvatarLayer::letPicturesGoWhileCovered() {
    if (type_ != Side::None || drawsOutlines_ || hasLetPiecesGo_) return;
    removePieces();
    sheets_.letGoOfAll();
    hasLetPiecesGo_ = true;
}

void AvatarLayer::takePicturesBack(std::function<void()> done) {
    if (!hasLetPiecesGo_) return done();
    whenWhole_ = std::move(done);
    // A copy, as drawing the items writes the list again.
    drawAvatarItems(std::vector(ownItems_));
}

void AvatarLayer::drawAvatarItem(int itemId, bool slideIn) {
    if (std::vector<int> worn = getAvatarItemsInUse(); !contains(worn, itemId)) {
        worn.push_back(itemId);
        updateLocalAvatarList(worn);
    }
    for (AvatarMaterialModel* material : materialsOf(itemId)) drawAvatarMaterial(material, slideIn);
}

AvatarSpriteSheets::Lookup AvatarLayer::findFrame(const std::string& name) {
    if (drawsOutlines_) return {AvatarSpriteSheets::outlineNamed(name)};
    return sheets_.findFrame(name, engine::guarded(this, [this] { drawWaitingMaterials(); }));
}

void AvatarLayer::drawWaitingMaterials() {
    for (const RefPtr<AvatarMaterialModel>& material : std::exchange(waiting_, {})) {
        drawAvatarMaterial(material.get(), false);
    }
    settleChange();
}

void AvatarLayer::settleChange() {
    if (changing_ > 0 || !waiting_.empty()) return;
    engine::Redraw::set(hasBeenWhole_, true);
    for (const RefPtr<engine::Sprite>& sprite : std::exchange(leaving_, {})) sprite->removeFromParent();
    for (const RefPtr<engine::Sprite>& sprite : std::exchange(arriving_, {})) sprite->setVisible(true);
    if (const auto done = std::exchange(whenWhole_, {})) done();
}

void AvatarLayer::drawTree(engine::Renderer& renderer, const engine::Transform& toWorld) {
    // Rather than grey with some of its pieces.
    if (waiting_.empty() || hasBeenWhole_) LayerColor::drawTree(renderer, toWorld);
}

RefList<AvatarMaterialInfo>::iterator AvatarLayer::findDrawn(int materialId) {
    return std::ranges::find_if(drawn_, [materialId](const auto& info) { return info->getMaterialID() == materialId; });
}

void AvatarLayer::drawAvatarMaterial(AvatarMaterialModel* material, bool slideIn) {
    const int materialId = material->getMaterialID();
    if (findDrawn(materialId) != drawn_.end()) return;
    const auto [frame, isLoading] = findFrame(material->getAvatarImage());
    const std::vector<std::string> animation = animationFramesOf(material);
    // The frames of its animation come from the same decoding of their sheet.
    const bool isAnimationLoading =
        std::ranges::count_if(animation, [this](const std::string& name) { return findFrame(name).isLoading; }) > 0;
    if (isLoading || isAnimationLoading) {
        if (!isWaiting(materialId)) waiting_.emplace_back(material);
        // Its drawing hides the avatar while pieces wait.
        engine::Redraw::note();
        return;
    }
    if (!frame) return Print::error("アバター素材がありません: %s", material->getAvatarImage().c_str());

    auto* sprite = engine::Sprite::createWithSpriteFrame(frame);
    sprite->setAnchorPoint(anchor::kTopLeft);
    sprite->setPosition(material->getPositionX() - (slideIn ? kWidth : 0),
                        static_cast<int>(getContentSize().height - material->getPositionY()));
    if (!animation.empty()) loadAnimation(sprite, material, frame, animation);
    if (slideIn) sprite->runAction(act::moveBy(kSlideSeconds, {kWidth, 0}));
    if (hasBeenWhole_ && (changing_ > 0 || !arriving_.empty() || !leaving_.empty())) {
        sprite->setVisible(false);
        arriving_.emplace_back(sprite);
    }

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
    if (material->getHasAnimation() != 1 || !willLoadAnimation_) return {};
    const AnimationModel* animation = Items::getAnimationModel(material->getMaterialID());
    if (!animation) return {};
    if (animation->getAnimationType() != AnimationModel::kFrameAnimation) {
        Print::log("unknown animation type");
        return {};
    }
    // "pause,seconds a frame,frame,frame..."
    const std::vector<std::string> info = CommonUtility::split(animation->getInfo(), ",");
    return info.size() > 2 ? std::vector(info.begin() + 2, info.end()) : std::vector<std::string>{};
}

void AvatarLayer::loadAnimation(engine::Sprite* sprite, AvatarMaterialModel* material, engine::SpriteFrame* ownFrame,
                                const std::vector<std::string>& frameNames) {
    NodeUtils::convertAnchorPointToCenter(sprite);
    const std::vector<std::string> info =
        CommonUtility::split(Items::getAnimationModel(material->getMaterialID())->getInfo(), ",");
    const auto secondsAt = [&info](std::size_t i) { return i < info.size() ? Variant(info[i]).asFloat() : 0.f; };
    RefList<engine::SpriteFrame> frames = {ownFrame};
    for (const std::string& name : frameNames) {
        if (auto* frame = sheets_.frameNamed(name)) frames.emplace_back(frame);
    }
    frames.emplace_back(ownFrame);

    std::vector<engine::Action*> steps = {act::delay(secondsAt(0))};
    for (const RefPtr<engine::SpriteFrame>& frame : frames) {
        steps.push_back(act::call([sprite, frame] { sprite->setSpriteFrame(frame.get()); }));
        steps.push_back(act::delay(secondsAt(1)));
    }
    sprite->runAction(act::repeatForever(act::sequence(steps)));
}

bool AvatarLayer::isWaiting(int materialId) const {
    return std::ranges::any_of(waiting_,
                               [materialId](const auto& waiting) { return waiting->getMaterialID() == materialId; });
}

void AvatarLayer::removeAvatarMaterial(AvatarMaterialModel* material, bool slideOut) {
    std::erase_if(waiting_,
                  [material](const auto& waiting) { return waiting->getMaterialID() == material->getMaterialID(); });
    engine::Redraw::note();
    const auto found = findDrawn(material->getMaterialID());
    if (found == drawn_.end()) return;
    engine::Sprite* sprite = (*found)->getSprite();
    const auto arriving = std::ranges::find(arriving_, sprite, [](const auto& held) { return held.get(); });
    if (slideOut) {
        sprite->runAction(act::sequence({act::moveBy(kSlideSeconds, {-kWidth, 0}), act::removeSelf()}));
    } else if (changing_ > 0 && hasBeenWhole_ && arriving == arriving_.end()) {
        leaving_.emplace_back(sprite);
    } else {
        sprite->removeFromParent();
    }
    if (arriving != arriving_.end()) arriving_.erase(arriving);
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
    if (Items::isPrinceAvatar(itemId) && stores::avatars()->getCurrentPrince() == AvatarAPIModel::kNoPrince) {
        return showUnsetPrinceAttentionPopup(itemId);
    }
    const std::vector<int> incoming = categoriesOf(itemId);
    for (const int worn : getAvatarItemsInUse()) {
        const bool overlaps = std::ranges::any_of(categoriesOf(worn), [&](int id) { return contains(incoming, id); });
        if (overlaps) takeOffAvatarItem(worn, incoming);
    }
    drawAvatarItem(itemId, false);
}

void AvatarLayer::readAheadForPuttingOn(int itemId) {
    materialsOf(itemId);
    categoriesOf(itemId);
    for (const int worn : getAvatarItemsInUse()) categoriesOf(worn);
}

void AvatarLayer::takeOffAvatarItem(int itemId, const std::vector<int>& incomingCategories) {
    const Changing change(this);
    const RefList<AvatarMaterialModel> materials = materialsOf(itemId);
    for (AvatarMaterialModel* material : materials) {
        if (material->hasDefaultItem() || material->getCategoryDrawingType() == kOptionalCategoryType) {
            removeAvatarMaterial(material);
        }
    }
    if (!forget(itemId)) Print::error("削除予定のアバターアイテムがみつからなかった");

    for (const int category : vacatedCategoriesOf(itemId, materials)) {
        if (contains(incomingCategories, category)) continue;
        const int fallback = Items::getDefaultAvatarItemID(category);
        if (fallback != kNoItem) drawAvatarItem(fallback, false);
    }
}

// The partner.

bool AvatarLayer::changePrinceTo(int characterId) {
    if (getActionByTag(kPartnerChangeAction)) {
        Print::log("彼変更途中なので、処理なし");
        return false;
    }
    std::vector<int> outgoing = getAvatarItemsInUse();
    std::erase_if(outgoing, std::not_fn(Items::isPrinceAvatar));
    slideOutPrinceAvatars(outgoing);

    // He is listed at once, so that a save during the slide does not store the garden without him.
    std::vector<int> incoming = Items::getPrinceCommonAvatars();
    std::ranges::copy(Items::getDefaultPriceAvatarsByID(characterId), std::back_inserter(incoming));
    std::vector<int> worn = getAvatarItemsInUse();
    std::ranges::copy(incoming, std::back_inserter(worn));
    updateLocalAvatarList(worn);

    const auto slideIn = [this, incoming] {
        for (const int itemId : incoming) {
            if (isInUse(itemId)) drawAvatarItem(itemId, true);
        }
    };
    runAction(act::sequence({act::after(outgoing.empty() ? 0 : kSlideSeconds, slideIn), act::delay(kSlideSeconds)}))
        ->setTag(kPartnerChangeAction);
    return true;
}

void AvatarLayer::slideOutPrinceAvatars(const std::vector<int>& items) {
    for (const int itemId : items) {
        for (AvatarMaterialModel* material : Items::getAvatarMaterials(itemId)) removeAvatarMaterial(material, true);
        if (!forget(itemId)) Print::error("削除予定のアバターアイテムがみつからなっかた");
    }
}

void AvatarLayer::showUnsetPrinceAttentionPopup(int itemId) {
    constexpr float kPictureHeight = 200;
    Popup* popup = Popup::open<popups::room::UnsetPrince>("お相手アバターが\n配置されていません");
    const AvatarItemModel* item = Items::getAvatarItem(itemId);
    BaseSprite* picture = item ? item->getThumbnailImage() : nullptr;
    if (!picture || picture->getContentSize().height <= 0) return;
    picture->setScale(kPictureHeight / picture->getContentSize().height);
    picture->setPosition(286, 320);
    popup->addPart(picture);
}

// The thumbnail.

std::string AvatarLayer::createThumbnail() {
    if (!thumbnailCopy_) {
        thumbnailCopy_ = createWithAvatarList({});
        thumbnailCopy_->facts_ = facts_;
        thumbnailCopy_->drawsOutlines_ = true;
        // A thumbnail shows each animated piece's own frame.
        thumbnailCopy_->willLoadAnimation_ = false;
    }
    thumbnailCopy_->setAnchorPoint(anchor::kBottomLeft);
    thumbnailCopy_->drawAvatarItems(getAvatarItemsInUse());

    const std::string path = CommonUtility::getWritablePath() +
                             engine::format("%s/%d_%d.png", kThumbnailFolder,
                                            static_cast<int>(engine::Clock::seconds()), static_cast<int>(type_));
    AvatarThumbnail::write(*thumbnailCopy_, {kThumbnailOrigin, {kThumbnailSide, kThumbnailSide}}, path);
    thumbnailCopy_->drawAvatarItems({});
    return path;
}

std::string AvatarLayer::getThumbnailBase64Code(const std::string& path) {
    if (!engine::FileUtils::isFileExist(path)) return {};
    const std::string text = CommonUtility::encodeBase64(engine::FileUtils::getDataFromFile(path));
    CommonUtility::deleteFile(path);
    return text;
}
