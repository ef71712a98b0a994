// The popups that greet the player on My Page; their chain is MyPageGreetings.
#include "Layers/MyPage/LayerMyPage.h"
#include "Layers/Shared/NewcomerAchievePopup.h"

using Stage = MyPageGreetings::Stage;

void LayerMyPage::checkPopup() {
    // A popup may have led to another screen before it closed. The chain goes on at the next entry.
    if (!isCurrentScreen()) return;
    if (greetings_.showNews() || showTutorialEnd() || greetings_.grantLoginStamps() || greetings_.offerNewcomerSet() ||
        greetings_.grantCampaignPresents([this](int id) { didGrantCampaignLoginBonus(id); }) ||
        greetings_.playEntryFlash()) {
        return;
    }
    NewcomerAchievePopup::showAchieved();
}

bool LayerMyPage::showTutorialEnd() {
    if (MyPageGreetings::leaveStage(Stage::Guide, Stage::Present)) {
        isEndGuideShown_ = true;
        showGuide(UserConfig::TutorialFirstAccessType::MyPageButtonsOpen, 3);
        return true;
    }
    if (!MyPageGreetings::leaveStage(Stage::Present, Stage::Closing)) return false;
    completeTutorial();
    return true;
}

void LayerMyPage::completeTutorial() {
    if (!greetings_.showTutorialPresent()) checkPopup();
}

void LayerMyPage::startLoginBonusFlash() {
    hideStatusArea(false);
    hideGlobalNavigation(false);
}

void LayerMyPage::finishLoginBonusFlash() {
    showStatusArea(true);
    showGlobalNavigation(true);
}

void LayerMyPage::didGrantCampaignLoginBonus(int campaignId) {
    if (auto* container = greetings_.showCampaignPresents(campaignId)) setCampaignItemGetPopupsContainer(container);
}
