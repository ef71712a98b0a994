#pragma once

#include "UtilClasses/Prelude.h"
#include "UtilClasses/UserConfig.h"

class BaseLayerMain;
class CampaignItemGetPopupsContainer;
class LoginBonusFlashDelegate;

/// The notices that greet the player on My Page once the tutorial is over, one after another: the news, the login
/// stamps, the newcomers' set offer, the campaign's login presents and the entry flash. A step that is due shows its
/// popup or sends its batch and says so; as it ends it calls `next`, the screen's look for the step after it. The
/// steps at the tutorial's end are the screen's own.
class MyPageGreetings {
public:
    using Stage = UserConfig::TutorialFinishedPopupType;

    /// Moves on from a stage before its popup shows, so that a restart does not repeat it. False at any other stage.
    static bool leaveStage(Stage stage, Stage next);

    /// Nothing of these is called once `screen` is gone.
    void attach(BaseLayerMain* screen, LoginBonusFlashDelegate* flash, std::function<void()> next);

    /// Decides once, while the screen is built, whether the news is due.
    void checkNews();

    bool showNews();
    bool grantLoginStamps();
    bool offerNewcomerSet();
    /// The present for finishing the tutorial, if the story's answer names one.
    bool showTutorialPresent();
    /// `granted` takes the campaign's id once its presents are granted.
    bool grantCampaignPresents(std::function<void(int campaignId)> granted);
    /// Their popups one after another; null where the campaign is unknown, or where the masters know none of its
    /// presents and the greetings have gone on.
    CampaignItemGetPopupsContainer* showCampaignPresents(int campaignId);
    bool playEntryFlash();

private:
    BaseLayerMain* screen_ = nullptr;
    LoginBonusFlashDelegate* flash_ = nullptr;
    std::function<void()> next_;
    bool isNewsPending_ = false;
};
