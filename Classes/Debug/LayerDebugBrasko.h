#pragma once

#include "BaseClasses/LayoutInterface.h"
#include "Debug/LayerDebugBase.h"
#include "UtilClasses/Network/KRTHttpClientApi.h"

class KRTPageView;
class MissionPopupManager;
class NinePatchTouchableSprite;
class TabViewLayer;

/// A bench of the game's parts, each shown alone. Many fetch their layout from the layout server again and again, so
/// that a layout that is edited and built anew shows while the bench stays open. The menu does not offer it: the
/// console's `debug Brasko [TEST]` opens it, and runs one of its tests.
class LayerDebugBrasko : public LayerDebugBase, public LayoutInterface {
public:
    /// The layout id under which the bench itself would receive settings from the layout server.
    static constexpr char kOwnLayoutId[] = "msm";

    using Test = void (LayerDebugBrasko::*)();
    struct NamedTest {
        const char* name;
        Test test;
    };
    /// Every test by its name.
    static const std::vector<NamedTest>& tests();

    bool init() override;

    void btnClicked(Ref* sender);
    void onResponse(KRTHttpClientApi::UpdateType type, RequestError* error);
    /// The tutorial's make-up screen with three tabs of test items, on a new main scene.
    void testDefaultAvatarsChange();
    static VariantMap defaultAvatarsChangeArguments();

    void testCategoryAll();
    void testFittingAvatarLayer();
    void testAbandonAvatar();
    void testConfirmPrinceSeletionPopup();
    void testChangeBoyfriend();
    void testDefaultAvatarsChangePopup();
    void testDefaultAvatarReceived();
    void testAvatarDetailsPopup();
    void testMask();
    void testRegisterUser();
    void testMissionPopupManager();
    /// Draws the room's avatar into a thumbnail, and logs it in Base64 on the next frame.
    void testScreenshot();
    void testRoomAvatarUI();
    void testLoadingAnimation();
    void testAvatarLayer();
    void testAvatarShopUI() {}
    void testAvatarShopFittingRoomAllItemsDetails();
    void testAvatarShopFittingRoomAllItems();
    void testAvatarShopCategorySortUI();
    void testStorySettingsPopup();
    void testWithdrawApplication();
    void testTextField();
    /// Lifts a text field above the keyboard while it has it.
    enum class TextFieldEvent { AttachWithIme = 0, DetachWithIme = 1 };
    void textFieldEvent(Ref* sender, TextFieldEvent event);
    void testFriendApplicationFlow();
    void testEditBox();
    void testFriendSearchByID();
    void testFriendListCell();
    void testFriendTop();
    void testAbandonPoppup();
    void testAndroidWebView();
    void testFlick() {}
    void testUIGeneratorUpdate();
    void testRealTimeDebugging();
    void testUIGenerator();
    void testAvatarList();
    void testSortPopup();
    void callback2(Ref* sender);
    void bindRealtime(engine::Node* host);
    void didScrollPageView(Ref*, int) {}
    void testThumbnailEffect();

    /// Takes the flick thresholds "time" and "dis" for the flick views that the bench holds.
    void updateLayoutInfo(VariantMap layout) override;
    void setFlickViews(TabViewLayer* tabView, KRTPageView* pageView);

private:
    void addLayout(const std::string& path, const VariantMap& options = {}, bool realtime = true);
    /// A popup centred on the screen, over everything.
    void showPopup(const std::string& path, bool center = true);

    RefPtr<TabViewLayer> flickTabView_;
    RefPtr<KRTPageView> flickPageView_;
    NinePatchTouchableSprite* requestButton_ = nullptr;
    RefPtr<KRTHttpClientApi> apiClient_;
    RefPtr<MissionPopupManager> missionPopupManager_;
};
