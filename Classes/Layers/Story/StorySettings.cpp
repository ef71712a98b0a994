/*
 * Joins the player's stored settings to the story screen's controls and popups. The settings live
 * in `UserConfig`, so this class holds only the story layer and the `Ways`, the callbacks through
 * which it pauses, resumes or leaves the screen. Both popups pause the words first and pass
 * control on through one of those callbacks when they close.
 */
#include "Layers/Story/StorySettings.h"

#include "BaseClasses/Tags.h"
#include "Layers/Story/LayerStoryV2.h"
#include "Layers/Story/PopupSettings.h"
#include "Layers/Story/StoryControls.h"
#include "Models/Stores.h"
#include "UtilClasses/ProductionManager/SoundManager.h"
#include "UtilClasses/UserConfig.h"
#include "layouts/story/player.h"

bool StorySettings::isFirstVisit() {
    return !UserConfig::getInstance()->getFirstAccess(UserConfig::TutorialFirstAccessType::TutorialStory) &&
           !stores::isTutorialFinished();
}

void StorySettings::replayMusic() {
    const UserConfig* config = UserConfig::getInstance();
    // An id of -1 means that no music is stored. The id is kept even while the sound is off, so
    // the player's setting has to be checked as well.
    if (config->getStoryBgmID() != -1 && config->getStorySound()) {
        SoundManager::getInstance()->playBgm(config->getStoryBgmID());
    }
}

void StorySettings::showAutoPlay(StoryControls& controls) {
    UserConfig* config = UserConfig::getInstance();
    // The flag is corrected before it is shown: with the button hidden, the player would have no
    // button to turn a leftover auto play off.
    if (!config->getShowAutoPlayFlag()) config->setAutoPlayFlag(false);
    controls.showAutoPlay(config->getAutoPlayFlag(), config->getShowAutoPlayFlag());
}

void StorySettings::switchAutoPlay(StoryControls& controls) {
    UserConfig* config = UserConfig::getInstance();
    config->setAutoPlayFlag(!config->getAutoPlayFlag());
    showAutoPlay(controls);
}

void StorySettings::open() const {
    auto* popup = PopupSettings::create(story_);
    // Checked before pausing, since otherwise the words would stop with no popup whose closing
    // could resume them.
    if (!popup) return;
    ways_.pause();
    // The callbacks are copied into the handler, so it does not depend on this object. The task is
    // read at closing, when the player has made the choice.
    popup->onClosed(story_, [ways = ways_, popup] {
        switch (popup->getTask()) {
            case PopupSettings::Task::Leave: return ways.leave();
            case PopupSettings::Task::History: return ways.showHistory();
            default: return ways.resume();
        }
    });
    popup->show();
}

void StorySettings::explainAutoPlay(const StoryControls& controls) const {
    ways_.pause();
    using AutoPlay = layout::story::AutoPlay;
    Popup* popup = Popup::open<AutoPlay>("便利機能");
    popup->hideCloseButton();
    // Makes a tap handler that records the visit, then closes the popup and runs `next`. `next` is
    // registered before `hide()`, so that it is in place when the closing is reported. `this` is
    // used only while the handler is being made; the handler itself holds copies.
    const auto closeThen = [this, popup](const std::function<void()>& next) {
        return engine::guarded(story_, [story = story_, popup, next] {
            UserConfig::getInstance()->completedFirstAccess(UserConfig::TutorialFirstAccessType::TutorialStory);
            popup->onClosed(story, next);
            popup->hide();
        });
    };
    onTap(popup, AutoPlay::kOk, closeThen(ways_.resume));
    // A copy of the settings button stands out from the popup's veil.
    controls.pointAtSettings(popup, closeThen(ways_.openSettings));
}
