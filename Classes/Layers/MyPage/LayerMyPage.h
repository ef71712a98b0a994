#pragma once

#include "Layers/Campaign/CampaignItemGetPopupsContainer.h"
#include "Layers/MyPage/MyPageButtons.h"
#include "Layers/MyPage/MyPageGreetings.h"
#include "Layers/MyPage/MyPageIcons.h"
#include "Layers/Shared/LoginBonusFlash.h"
#include "Layers/Shared/TutorialDelegate.h"
#include "Layers/StoryFlow/MissionPopupManager.h"
#include "Layers/StoryFlow/TutorialHome.h"
#include "Models/Item/UseItemPopupDelegate.h"
#include "ScreenKit/BaseLayerMain.h"
#include "UtilClasses/UserConfig.h"

class TabViewAvatar;
class TutorialBaseLayer;

/// The home screen: the avatar with its icons, the three big buttons, and the banners.
class LayerMyPage final : public BaseLayerMain,
                          public UseItemPopupDelegate,
                          public TutorialDelegate,
                          public LoginBonusFlashDelegate,
                          public TutorialHome {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::StatusAndNavigation;
    /// The argument "tutorialStatus": the moment of the tutorial that leads here.
    enum class TutorialStatus { None = 0, FirstVisit = 1, WayHome = 2, Finished = 5 };
    enum class ButtonType { MiniGame, Gacha, Story, PresentBox, Mailbox };

    static LayerMyPage* createWithArguments(const VariantMap& arguments, Navigator* scene) {
        return engine::makeWith<LayerMyPage>(&LayerMyPage::initWithArguments, arguments, scene);
    }
    /// The pictures that take longest to decode of those that My Page shows as soon as it is built: the banners,
    /// the story and gacha buttons as the player's state has them, the letters and the present box. They keep the order
    /// they have always had: another moved the frames at which the greeting guide's animations stood.
    static std::vector<std::string> picturesAtOpen();

    /// Shows the present for finishing the tutorial.
    void completeTutorial() override;

    void update(float seconds) override;
    void willAppear() override;
    void transitionLayerAnimationWillStart(bool incoming) override;
    void didFinishTransitionLayerAnimation(bool incoming) override;
    void didFinishTransitionLayer(bool incoming) override;

    void didUseItem(ItemLv, ItemLv2) override { updateSetting(); }
    void goNextStep(int step) override;
    void finishedTutorial() override;
    void startLoginBonusFlash() override;
    void finishLoginBonusFlash() override;
    void didPushLayerLoginBonus() override { replaceLayerAsRootLayer(LayerType::LoginBonus); }
    void didRemoveLoginBonusPopup() override { checkPopup(); }

    REF_PROPERTY(MissionPopupManager, MissionPopupManager);
    REF_PROPERTY(CampaignItemGetPopupsContainer, CampaignItemGetPopupsContainer);

private:
    // Building and taps: LayerMyPage.cpp.
    bool initWithArguments(const VariantMap& arguments, Navigator* scene);
    void initAvatarTab();
    void initIcons();
    void initButtons();
    void initNewsLayer();
    void toggleIcons();
    void showAvatarSide(bool animated);
    void storyBtnCallback();

    // Following the models: LayerMyPageRefresh.cpp.
    void updateSetting();
    void checkBackground();
    void updateStoryTickets();
    void startAnimationPresentAndMail();
    void stopAnimationPresentAndMail();
    void staminaBarUpdate();
    void updateButtonAndCharacter();
    void showButtonEnable(ButtonType type, bool isEnabled);
    void disableButton();
    void showButtonEffect();
    void hideButtonEffect();
    void startAnimationRankIn();
    void stopAnimationRankIn();

    // The tutorial's steps: LayerMyPageTutorial.cpp.
    void runTutorialStatus();
    void prefetchTutorialGuide();
    void openButtons();
    void showGuide(UserConfig::TutorialFirstAccessType type, int steps);
    void refillTickets();
    void addTutorialArrow();

    // The popups that greet the player, one after another: LayerMyPagePopups.cpp.
    void checkNews() { greetings_.checkNews(); }
    /// Starts the first step that is due. Most steps call this again when they end.
    void checkPopup();
    bool showTutorialEnd();
    void didGrantCampaignLoginBonus(int campaignId);

    TabViewAvatar* avatarTab_ = nullptr;
    MyPageIcons icons_;
    Node* buttonStrip_ = nullptr;
    MyPageButtons buttons_;
    MyPageGreetings greetings_;
    WeakPtr<TutorialBaseLayer> guide_;

    TutorialStatus tutorialStatus_ = TutorialStatus::None;
    bool hasArrived_ = false;
    bool isRefreshed_ = false;
    bool isEndGuideShown_ = false;
    bool hasTutorialArrow_ = false;
    float sinceRefresh_ = 0;
};
