#pragma once

#include "Layers/Avatar/AvatarLayer.h"
#include "Layers/Shared/TutorialDelegate.h"
#include "ScreenKit/BaseLayerMain.h"
#include "UtilClasses/UserConfig.h"

class DressUpTab;
class LayerAvatarList;
class Popup;
class TabViewLayer;
class TutorialBaseLayer;

/// The dress-up screen: the room's and the garden's avatar, each over its closet, and the saving of an outfit.
///
/// Arguments: "initWithGarden"; "willShowChangePrice" with "princeId", to pick that partner for the garden; and
/// "TransitionFromGacha".
class LayerAvatarChange final : public BaseLayerMain, public TutorialDelegate {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::TitleOnly;
    enum class TitleBarType { Room = 1, Garden = 2, AvatarList = 3 };

    static LayerAvatarChange* createWithArguments(const VariantMap& arguments, Navigator* scene);
    bool initWithArguments(VariantMap arguments, Navigator* scene);
    /// What is decoded before it opens: the pictures of the opening effect of the side that it opens on.
    static std::vector<std::string> picturesAtOpen(const VariantMap& arguments);

    /// The batch that saves one side's outfit and reads the result back. A `charaId` of -1 leaves the partner as he is.
    static VariantList getChangeAvatarActionData(AvatarLayer::AvatarLayerType avatarType,
                                                 const std::vector<int>& itemIds, int charaId = -1);
    /// The partner to save with one side's outfit. Only the garden's outfit dresses him: a room saved with a partner
    /// picked in the garden and not saved there would put him on record beside the old partner's clothes.
    static int getPartnerToSave(AvatarLayer::AvatarLayerType avatarType);

    /// What the avatar leaves of the screen's height.
    int getClosetHeight() const { return closetHeight_; }
    TabViewLayer* getTabView() const { return tabView_; }
    DressUpTab* getTab(int index) const { return tabs_[index]; }

    void checkAvatarChangeAndSwitchTab(bool hasUnsavedChange, int index);
    /// Makes the garden's avatar follow the room's in an item that both wear.
    void updateGardenAvtar(int itemId);
    void prepareAvatarChange(AvatarLayer::AvatarLayerType avatarType, const std::vector<int>& itemIds, int charaId);
    void showFinishedChangeAvatarPopup();

    void updateTitleBarStart() { hideTitleBar(true); }
    void showAvatarList(bool isRoom);
    void goToMyPage();

    void willAppear() override;
    void transitionLayerAnimationWillStart(bool incoming) override;
    void didFinishTransitionLayerAnimation(bool incoming) override;
    void onPushTitleBarBackButton(Ref* sender) override;

    void goNextStep(int step) override;
    void finishedTutorial() override;

private:
    void initUI();
    DressUpTab* selectedTab() const;
    TitleBarType selectedTitle() const;
    void updateTitleBarEnd(TitleBarType type);

    void switchTab(int index);
    void didTabViewChangeTab();
    void resetAvatars();
    void closeAvatarList();
    void askToDiscardChanges(std::function<void()> discarded);
    void requestChangeAvatarAPI(AvatarLayer::AvatarLayerType avatarType, const std::vector<int>& itemIds, int charaId);
    void goToRoom();

    void showFirstAccessTutorial();

    int closetHeight_ = -1;
    TabViewLayer* tabView_ = nullptr;
    std::array<DressUpTab*, 2> tabs_ = {};
    WeakPtr<LayerAvatarList> avatarList_;
    WeakPtr<TutorialBaseLayer> guide_;
    UserConfig::TutorialFirstAccessType firstAccessType_ = {};
};
