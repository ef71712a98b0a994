#pragma once

#include <memory>

#include "BaseClasses/CoveredPictures.h"
#include "Layers/Avatar/AvatarItemFacts.h"
#include "Layers/Avatar/AvatarPieceSwap.h"
#include "Layers/Avatar/AvatarSpriteSheets.h"
#include "Layers/Avatar/AvatarWornList.h"
#include "Models/Avatar/AvatarMaterialInfo.h"
#include "Models/Avatar/AvatarMaterialModel.h"
#include "engine/scene/LayerColor.h"
#include "layouts/dressup/dressup.h"

/// The picture of an avatar, as big as the doll's layout and placed by its anchor, with the rules of putting items on
/// and taking them off.
class AvatarLayer final : public engine::LayerColor, public CoveredPictures {
public:
    /// The numbers are those of "changeAvatar".
    enum class AvatarLayerType { None = 0, Room = 1, Garden = 2 };

    static constexpr int kWidth = static_cast<int>(layout::avatar::Doll::kSize.width);
    static constexpr int kHeight = static_cast<int>(layout::avatar::Doll::kSize.height);
    static constexpr int kTag = 130000;

    /// Exactly these items.
    static AvatarLayer* createWithAvatarList(const std::vector<int>& items);
    /// The player's saved outfit. With `saveWornList`, it and every change become the side's temporary worn list.
    static AvatarLayer* createWithType(AvatarLayerType type, bool saveWornList);
    /// The saved outfit of the item's side, with the item toggled.
    static AvatarLayer* createAfterPuttingOn(int itemId);

    /// The garden for a garden item, else the room.
    static AvatarLayerType sideOf(int itemId);
    /// What the server has on record.
    static std::vector<int> getSavedItems(AvatarLayerType type);

    using LayerColor::init;
    bool init(AvatarLayerType type, bool saveWornList);
    bool init(const std::vector<int>& items);
    bool init(int itemId);

    bool getWillLoadAnimation() const { return willLoadAnimation_; }
    void setWillLoadAnimation(bool willLoad) { willLoadAnimation_ = willLoad; }
    /// Called for a tap on the picture, which goes on to whatever lies under it.
    void setCallback(std::function<void()> callback) { callback_ = std::move(callback); }

    /// Starts afresh with these items.
    void drawAvatarItems(const std::vector<int>& items);
    void avatarItemClicked(int itemId);
    void putOnAvatarItem(int itemId);
    /// Categories that must not stay empty get their default items, except those about to be filled.
    void takeOffAvatarItem(int itemId, const std::vector<int>& incomingCategories = {});
    bool isInUse(int itemId) const;
    /// Reads now what putting the item on will ask of the items' records, so that the tap that puts it on reads
    /// little: the categories of the item and of what is worn, and the item's materials.
    void readAheadForPuttingOn(int itemId);
    /// Has the pieces of these items fetched in the background, and of the items that taking them off puts on, so that
    /// a tap that tries one on draws at once. They replace those asked for before.
    void prefetchItems(const std::vector<int>& itemIds);
    /// The side's temporary worn list; for a layer of no side, what it shows.
    std::vector<int> getAvatarItemsInUse() const;

    /// False while an earlier change is still running. The caller records the new partner.
    bool changePrinceTo(int characterId);

    /// Writes a PNG of the head and shoulders, and gives its full path.
    std::string createThumbnail();
    /// Also deletes the file. Empty when it cannot be read.
    static std::string getThumbnailBase64Code(const std::string& path);

    /// An avatar of no side, as another player's, lets its pieces go while its screen is covered; those of the room
    /// and the garden are the player's, which the next screen is likely to show again.
    void letPicturesGoWhileCovered() override;
    void takePicturesBack(std::function<void()> done) override;

    void onEnter() override;
    void drawTree(engine::Renderer& renderer, const engine::Transform& toWorld) override;

private:
    void updateLocalAvatarList(const std::vector<int>& items);

    void drawAvatarItem(int itemId, bool slideIn);
    void drawAvatarMaterial(AvatarMaterialModel* material, bool slideIn);
    /// While its sheet is loading, no frame: the material waits, and is drawn once the sheet is there.
    AvatarSpriteSheets::Lookup findFrame(const std::string& name);
    void drawWaitingMaterials();
    /// The other frames of the material's animation, if it is to move.
    std::vector<std::string> animationFramesOf(AvatarMaterialModel* material) const;
    void loadAnimation(engine::Sprite* sprite, AvatarMaterialModel* material,
                       const std::vector<std::string>& frameNames);
    void removeAvatarMaterial(AvatarMaterialModel* material, bool slideOut = false);
    RefList<AvatarMaterialInfo>::iterator findDrawn(int materialId);
    /// Once nothing waits for its pieces, what a change took off goes and what it put on shows.
    void settleChange();
    /// Takes every piece away, with what waits to be drawn, as before drawing afresh.
    void removePieces();
    /// Brackets a dressing call, so that what it takes off and what it puts on show at once.
    class Changing {
    public:
        explicit Changing(AvatarLayer* layer) : layer_(layer) { ++layer_->changing_; }
        ~Changing() {
            --layer_->changing_;
            layer_->settleChange();
        }
        Changing(const Changing&) = delete;
        Changing& operator=(const Changing&) = delete;

    private:
        AvatarLayer* layer_;
    };

    void slideOutPrinceAvatars(const std::vector<int>& items);

    /// The avatars of the side that the player does not show let their pieces go when they go.
    AvatarSpriteSheets::Use sheets_;
    /// Shared with the thumbnail copy.
    std::shared_ptr<AvatarItemFacts> facts_ = std::make_shared<AvatarItemFacts>();
    /// Lays its pieces out without their pixels, as the thumbnail copy does: its picture is read from the sheets'
    /// files elsewhere, so it waits for no sheet and cuts none.
    bool drawsOutlines_ = false;
    /// While pieces wait for their sheets, the picture is not shown until it has once been whole; after that, a change
    /// that waits for pieces leaves it as it was until they have all come.
    bool hasBeenWhole_ = false;
    /// Its pieces went while its screen was covered, and are drawn again before it is uncovered.
    bool hasLetPiecesGo_ = false;
    /// Told once the picture is whole.
    std::function<void()> whenWhole_;
    /// Depth of the dressing calls under way, which call each other.
    int changing_ = 0;
    AvatarPieceSwap swap_;
    bool willLoadAnimation_ = true;
    RefList<AvatarMaterialInfo> drawn_;
    AvatarLayerType type_ = AvatarLayerType::None;
    AvatarWornList worn_;
    RefPtr<AvatarLayer> thumbnailCopy_;
    std::function<void()> callback_;
    bool hasListener_ = false;
};
