#pragma once

#include "BaseClasses/PurchaseButtonWithNumber.h"
#include "Models/Avatar/AvatarItemDBHelper.h"
#include "ScreenKit/BaseLayerMain.h"

class AvatarLayer;
class FittingRoomTab;
class LayerAllAvatars;
class Popup;
class TabViewLayer;

/// The screen on which shop items are tried on, bought and worn. Opened by an avatar gate, it gets the player into the
/// gate's item and then completes the gate's mission.
///
/// Arguments: "item_id", to start with that item; from a gate also "layer_type" (1 main story, 2 scenario event),
/// "mission_id", "select_avatar" and, for an event, "event_mst_id".
class LayerFittingRoom final : public BaseLayerMain {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::TitleOnly;
    static LayerFittingRoom* createWithArguments(const VariantMap& arguments, Navigator* scene);
    /// The argument under which a screen that leads here may pass `picturesAtOpen()`, listed as that screen was built,
    /// so that the tap that opens the fitting room does not read the closet.
    static constexpr char kPicturesAtOpen[] = "pictures_at_open";
    /// The pictures that it shows as soon as it is built, the thumbnails of the first pages of both tabs among them.
    static std::vector<std::string> picturesAtOpen();
    /// Those passed under `kPicturesAtOpen`, or else `picturesAtOpen()`.
    static std::vector<std::string> picturesAtOpen(const VariantMap& arguments);
    bool initWithArguments(VariantMap arguments, Navigator* scene);

    /// What the avatar leaves of the screen's height.
    int getClosetHeight() const { return closetHeight_; }
    TabViewLayer* getTabView() const { return tabView_; }
    int getCurrentTabViewIndex() const;
    /// False while the list of all items or the offer of one is open.
    bool isTouchValid() const;

    void togglePointGold() { wallet_->setVisible(!wallet_->isVisible()); }
    void showAvatarList(bool isRoom);
    void tryAvatarFromAllItems(AvatarItemModel* item);
    /// Puts the item on the avatar on show, unless it is on. The garden follows the room in what both wear.
    void tryOn(int itemId);
    void selectPurchaseMethodPopup(AvatarItemModel* item);

    void update(float seconds) override;
    void willAppear() override { setTitleBar("アバターSHOP 試着室"); }
    void transitionLayerAnimationWillStart(bool incoming) override;
    void didAppear() override;
    void onPushTitleBarBackButton(Ref* sender) override;

private:
    using Currency = PurchaseButtonWithNumber::PurchaseButtonWithNumberType;
    enum class Opener { Shop = 0, StoryGate = 1, EventGate = 2 };

    void initUI();
    bool isGate() const { return opener_ == Opener::StoryGate || opener_ == Opener::EventGate; }
    FittingRoomTab* currentTab() const { return tabs_[getCurrentTabViewIndex()]; }
    /// The avatars that trying the item on dresses: the one on show, and the garden's too for what both wear.
    std::vector<AvatarLayer*> avatarsTryingOn(int itemId) const;
    void reloadAvatar();
    void addLabelToPurchasedAvatar();

    // Buying and wearing, in LayerFittingRoomPurchase.cpp.
    /// Above the closet, as high as `Layout` needs.
    template <class Layout>
    Popup* openDockedPopup(const std::string& title, VariantList placeholders = {});
    /// A tap on the button closes the popup; `action` runs when it has gone.
    void closeThen(Popup* popup, int tag, std::function<void()> action);
    void closeMethodPopup();
    int priceIn(Currency currency) const;

    void purchaseMethodButtonClicked(Currency currency);
    void insufficientStorage(bool isRoom);
    void insufficientPoint();
    void insufficientGold();
    void purchase(Currency currency);
    void purchaseFinished(Currency currency);

    /// `source` is the popup whose button was tapped; it closes once the outfit is saved.
    void equipAvatar(Popup* source);
    void equipmentFinished();
    void completeMission(Popup* source);
    void onResponseComplateMission();

    int closetHeight_ = -1;
    Opener opener_ = Opener::Shop;
    bool hasAppeared_ = false;
    bool isOpeningList_ = false;
    bool wasOwnedAtOpening_ = false;
    bool isChangeAvatarBusy_ = false;
    RefPtr<AvatarItemModel> clickedItem_;
    TabViewLayer* tabView_ = nullptr;
    std::array<FittingRoomTab*, 2> tabs_ = {};
    Node* wallet_ = nullptr;
    WeakPtr<LayerAllAvatars> allAvatars_;
    WeakPtr<Popup> methodPopup_;
};
