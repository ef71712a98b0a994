#pragma once

#include "Layers/Campaign/CampaignItemGetPopupsContainer.h"
#include "Layers/Shared/LoginBonusFlash.h"
#include "Layers/Shared/TutorialDelegate.h"
#include "Layers/Shell/BaseLayerMain.h"
#include "Layers/StoryFlow/MissionPopupManager.h"
#include "Layers/StoryFlow/TutorialHome.h"
#include "Models/Item/UseItemPopupDelegate.h"
#include "UtilClasses/UserConfig.h"

class BaseLabel;
class Mailbox;
class StaminaBar;
class TabViewAvatar;
class TutorialBaseLayer;
class UserModel;

/// The home screen: the avatar with its icons, the three big buttons, and the banners.
class LayerMyPage final : public BaseLayerMain,
                          public UseItemPopupDelegate,
                          public TutorialDelegate,
                          public LoginBonusFlashDelegate,
                          public TutorialHome {
public:
    /// The argument "tutorialStatus": the moment of the tutorial that leads here.
    enum class TutorialStatus { None = 0, FirstVisit = 1, WayHome = 2, Finished = 5 };
    enum class ButtonType { MiniGame, Gacha, Story, PresentBox, Mailbox };

    static LayerMyPage* createWithArguments(const VariantMap& arguments, SceneMain* scene) {
        return engine::makeWith<LayerMyPage>(&LayerMyPage::initWithArguments, arguments, scene);
    }
    /// The pictures that take longest to decode of those that My Page shows as soon as it is built: the banners,
    /// the story and gacha buttons as the player's state has them, the letters and the present box.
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
    bool initWithArguments(const VariantMap& arguments, SceneMain* scene);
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
    void updateButtonPictures();
    static const char* gachaButtonPicture();
    static const char* storyButtonPicture();
    /// The story button's picture, which is that of a start until the player has a story to go on with.
    static const char* storyPicture();
    void startAnimationPresentAndMail();
    /// With the counts of presents and unread letters, where they are known already.
    void animatePresentAndMail(int presents, int letters);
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
    void speak(Node* extra = nullptr);
    void refillTickets();
    void addTutorialArrow();

    // The popups that greet the player, one after another: LayerMyPagePopups.cpp.
    void checkNews();
    /// Starts the first step that is due. Most steps call this again when they end.
    void checkPopup();
    bool showNews();
    bool showTutorialEnd();
    bool grantLoginStamps();
    bool offerNewcomerSet();
    bool grantCampaignPresents();
    void didGrantCampaignLoginBonus(int campaignId);
    bool playEntryFlash();

    TabViewAvatar* avatarTab_ = nullptr;
    Presentbox* presentBox_ = nullptr;
    Mailbox* mailbox_ = nullptr;
    KRTButton* newcomerButton_ = nullptr;
    KRTButton* rankIn_ = nullptr;
    BaseSprite* rankInCharacter_ = nullptr;
    Node* buttonStrip_ = nullptr;
    KRTButton* miniGameButton_ = nullptr;
    KRTButton* storyButton_ = nullptr;
    KRTButton* gachaButton_ = nullptr;
    Node* storyGlow_ = nullptr;
    BaseLabel* staminaLabel_ = nullptr;
    StaminaBar* staminaBar_ = nullptr;
    WeakPtr<TutorialBaseLayer> guide_;

    TutorialStatus tutorialStatus_ = TutorialStatus::None;
    bool hasArrived_ = false;
    bool isRefreshed_ = false;
    bool isNewsPending_ = false;
    bool isEndGuideShown_ = false;
    bool hasTutorialArrow_ = false;
    float sinceRefresh_ = 0;
};
