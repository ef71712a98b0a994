#include "Layers/Settings/PopupUserSettings.h"

#include "BaseClasses/Buttons/NinePatchTouchableSprite.h"
#include "BaseClasses/Tags.h"
#include "Layers/Settings/PopupClearCache.h"
#include "Layers/Settings/SettingRows.h"
#include "UtilClasses/ProductionManager/SoundManager.h"
#include "UtilClasses/UserConfig.h"
#include "layouts/shell/shell.h"

namespace {

using Layout = popups::settings_and_help::UserSettingsPopup;

const SliderRow kSliderRows[] = {
    {"label_bgm_volume", 750, 1, [] { return UserConfig::getInstance()->getBgmVolume(); },
     [](float value) {
         UserConfig::getInstance()->setBgmVolume(value);
         SoundManager::getInstance()->setMasterBgmVolume(UserConfig::getInstance()->getBgmVolume());
     },
     [] { UserConfig::getInstance()->resetBgmVolume(); }},
    {"label_se_volume", 620, 1, [] { return UserConfig::getInstance()->getSeVolume(); },
     [](float value) {
         UserConfig::getInstance()->setSeVolume(value);
         SoundManager::getInstance()->setMasterEffectVolume(UserConfig::getInstance()->getSeVolume());
     },
     [] { UserConfig::getInstance()->resetSeVolume(); }},
    SliderRow::textBox(490, [](float value) { UserConfig::getInstance()->setTrans(static_cast<int>(value)); }),
    SliderRow::typingSpeed(360),
};

const SwitchRow kSwitchRows[] = {
    {"label_still_expression", 250, [] { return UserConfig::getInstance()->getShowFace(); },
     [](bool isOn) { UserConfig::getInstance()->setShowFace(isOn); }},
    SwitchRow::vibration(170),
};

}  // namespace

bool PopupUserSettings::init() {
    if (!initWithJson(Layout::kPath)) return false;
    for (const SliderRow& row : kSliderRows) row.addTo(getContentLayer());
    for (const SwitchRow& row : kSwitchRows) row.addTo(getContentLayer());
    if (auto* button = findByTag<NinePatchTouchableSprite>(this, Layout::kClearCache)) {
        button->setTouchBeganCallback([this](Ref*) { didTapBtnClearCache(); });
    }
    return true;
}

void PopupUserSettings::didTapBtnClearCache() {
    auto* confirmation = PopupClearCache::create(engine::guarded(this, [this] {
        hide();
        if (didClearCache_) didClearCache_();
    }));
    if (confirmation) confirmation->show();
}
