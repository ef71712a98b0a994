#pragma once

#include "Layers/Avatar/AvatarListPanel.h"
#include "Layers/Avatar/AvatarParts.h"

class LayerAvatarChange;
class Popup;

/// The list of the avatar items that the player owns, from which she puts them on, takes them off and discards them.
class LayerAvatarList final : public AvatarListPanel {
public:
    /// `arguments` holds "type" ("room" or "garden"), "category_tag" and "sort_tag". The screen is to be its parent.
    static LayerAvatarList* create(const VariantMap& arguments, LayerAvatarChange* screen) {
        return engine::makeWith<LayerAvatarList>(&LayerAvatarList::initWithArguments, arguments, screen);
    }
    LayerAvatarList() : AvatarListPanel(Stock::Owned) {}
    bool initWithArguments(const VariantMap& arguments, LayerAvatarChange* screen);

    bool isRoomList() const { return isRoomList_; }
    void update(float seconds) override;

private:
    void addStorageIndicator();
    void mark(Node* picture, AvatarItemModel* item) override;
    void didSelect(AvatarItemModel* item) override;
    void showButton(int tag, const char* name, bool isEnabled);
    void putOnOrTakeOff();

    void abandonItemClicked();
    void confirmAbandonment();
    /// `Special` is the layout for an item that comes with a warning.
    template <class Plain, class Special>
    Popup* openConfirmation();
    void saveAndDiscard();
    void requestDeleteAvatar();
    void sendDiscardStep(VariantList batch, void (LayerAvatarList::*next)());
    void abandonAvatar();

    LayerAvatarChange* screen_ = nullptr;
    bool isRoomList_ = true;
    Node* storageIndicator_ = nullptr;
    avatar_parts::StorageLabel roomStorage_;
    avatar_parts::StorageLabel gardenStorage_;
    /// What the confirmations are about, whatever is selected by now.
    RefPtr<AvatarItemModel> discarded_;
    WeakPtr<Popup> firstConfirmation_;
    WeakPtr<Popup> secondConfirmation_;
    bool isDiscardBusy_ = false;
};
