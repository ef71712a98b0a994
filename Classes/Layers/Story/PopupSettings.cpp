/*
 * Fills the settings popup with switches and sliders that write to the user's configuration as
 * they are moved, and pass on to the story screen what must show there at once. The story is held
 * weakly, so each use tests it first. Leaving and the back-log are not carried out here: the popup
 * records a task and hides, and the task is there to be read once it has closed.
 */
#include "Layers/Story/PopupSettings.h"

#include "BaseClasses/Arrangement.h"
#include "Layers/Settings/SettingRows.h"
#include "Layers/Story/LayerStoryV2.h"
#include "Models/ModelManager.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/ProductionManager/SoundManager.h"
#include "UtilClasses/UserConfig.h"
#include "layouts/story/settings.h"

namespace {

using Layout = popups::story::Settings;
using Rows = layout::story::SettingsRows;

// Only the row's height in the layout is used, since each row widget places itself across.
float heightOf(int row) {
    return spotRect(Rows::kPath, row, {}).origin.y;
}

}  // namespace

bool PopupSettings::initWithStory(LayerStoryV2* story) {
    if (!initWithJson(Layout::kPath)) return false;
    story_ = story;

    // My Page stays out of reach until the tutorial has been finished.
    setTouchable(this, Layout::kMyPage, ModelManager::getInstance()->getUserModel()->getIsTutorialFinished());
    onTap(this, Layout::kMyPage, [this] {
        SoundManager::getInstance()->stopBgm();
        SoundManager::getInstance()->stopAllEffects();
        closeWith(Task::Leave);
    });
    onTap(this, Layout::kHistory, [this] { closeWith(Task::History); });
    addRows();
    return true;
}

void PopupSettings::addRows() {
    Node* content = getContentLayer();
    const SwitchRow switches[] = {
        {"label_auto_play", heightOf(Rows::kAutoPlay), [] { return UserConfig::getInstance()->getShowAutoPlayFlag(); },
         [this](bool isOn) { toggleAutoPlayer(isOn); }},
        {"label_sound", heightOf(Rows::kSound), [] { return UserConfig::getInstance()->getStorySound(); },
         [this](bool isOn) { toggleMute(isOn); }},
        SwitchRow::vibration(heightOf(Rows::kVibration)),
    };
    for (const SwitchRow& row : switches) row.addTo(content);

    const auto changeTransparency = [this](float opacity) {
        if (story_) story_->changeTransparency(opacity);
    };
    SliderRow::textBox(heightOf(Rows::kTextBox), changeTransparency).addTo(content);
    SliderRow::typingSpeed(heightOf(Rows::kTypingSpeed)).addTo(content);
}

// The task is stored before hiding, so it is already right when the closing is noticed. Closing in
// another way leaves `Resume`.
void PopupSettings::closeWith(Task task) {
    task_ = task;
    hide();
}

// Hiding the auto play button also stops auto play, which would otherwise run on without a button
// to stop it. Showing the button again does not start it.
void PopupSettings::toggleAutoPlayer(bool isOn) {
    UserConfig::getInstance()->setShowAutoPlayFlag(isOn);
    if (!isOn) UserConfig::getInstance()->setAutoPlayFlag(false);
    if (story_) story_->checkAutoTypingFlag();
}

// Muting only pauses the music, so that it can go on from the same place.
void PopupSettings::toggleMute(bool hasSound) {
    SoundManager* sounds = SoundManager::getInstance();
    UserConfig::getInstance()->setStorySound(hasSound);
    if (!hasSound) return sounds->pauseBgm();

    // Without a story screen, the music stored in the configuration stands in for that of the
    // story in progress.
    const int music = story_ ? story_->getStoryBgmID() : UserConfig::getInstance()->getStoryBgmID();
    if (music == sound::kNone) return;
    // With no music loaded there is nothing to resume, so the track is started; otherwise the
    // paused one goes on.
    if (sounds->getPlayingBgmSoundId() == sound::kNone) {
        sounds->playBgm(music);
    } else {
        sounds->resumeBgm();
    }
}
