#pragma once

#include "Layers/Avatar/AvatarItemGrid.h"
#include "Layers/Avatar/AvatarLayer.h"
#include "Layers/Shared/TutorialDelegate.h"
#include "UtilClasses/UserConfig.h"

class AvatarManager;
class ClosetSubmenu;
class LayerAvatarChange;
class PartnerPanel;
class TutorialBaseLayer;

/// The closet under a dress-up tab's avatar: pages of the items that the player owns, and the bar with the submenu and
/// the save button.
class LayerThumbnail final : public engine::Layer, public AvatarItemGrid, public TutorialDelegate {
public:
    using LayerThumbnailType = AvatarLayer::AvatarLayerType;

    /// The avatar and the screen outlive the closet.
    static LayerThumbnail* create(LayerThumbnailType type, AvatarLayer* avatar, LayerAvatarChange* screen) {
        return engine::make<LayerThumbnail>(type, avatar, screen);
    }
    LayerThumbnail(LayerThumbnailType type, AvatarLayer* avatar, LayerAvatarChange* screen);
    bool init() override;

    void setCallbackTarget(AvatarManager* target) { target_ = target; }
    Node* getSaveButton() const { return saveButton_; }

    /// Refreshes the worn marks.
    void updateDressStatus();
    void updateThumnailList() { refreshThumbnails(); }
    bool hasUnsavedAvatarChange() const;
    /// Opens the partner panel and picks him.
    void showChangeBoyfriend(int charaId);

    void goNextStep(int step) override;
    void finishedTutorial() override;

private:
    bool isRoom() const { return type_ == LayerThumbnailType::Room; }

    void setUpThumbnail(ExpandTouchableSprite* thumbnail, AvatarItemModel* item, int index) override;
    void thumbnailClicked(int itemId);
    void showDetailsPopup(AvatarItemModel* item);

    void onChangeAvatarFinished();
    void addSparkle(const std::function<engine::Action*(std::function<void()> done)>& path, std::function<void()> done);
    void changeAvatarFinished();

    void configureSubmenu();
    void avatarListClick();
    void showChangeBoyfriendPanel();

    UserConfig::TutorialFirstAccessType guideType() const;
    void showFirstAccessTutorial();
    void explainSubmenuButton(int tag);

    const LayerThumbnailType type_;
    AvatarLayer* const avatar_;
    LayerAvatarChange* const screen_;
    AvatarManager* target_ = nullptr;
    ClosetSubmenu* submenu_ = nullptr;
    Node* saveButton_ = nullptr;
    WeakPtr<PartnerPanel> partnerPanel_;
    WeakPtr<TutorialBaseLayer> guide_;
    bool isSaveBusy_ = false;
};
