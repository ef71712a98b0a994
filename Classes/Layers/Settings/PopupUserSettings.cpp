/*
 * Fills the settings popup with sliders and switches, described as rows whose closures read and
 * store values in UserConfig. init takes each row's height from a marked spot in the layout,
 * builds the descriptions and lets their addTo create the controls. The two volume rows also pass
 * the new value to SoundManager, so a change is heard at once. The clear-cache button leads to
 * PopupClearCache, whose success closes this popup and goes on to the opener's callback.
 */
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

}  // namespace

bool PopupUserSettings::init() {
    if (!initWithJson(Layout::kPath)) return false;
    engine::Node* content = getContentLayer();
    // Where the layout's column holds each row's place, in the content area.
    const auto heightOf = [content](int spot) {
        // The spot sits inside a column with an origin of its own, so its centre goes through
        // world space into the content's space. A missing spot gives 0.
        engine::Node* place = findByTag(content, spot);
        return place ? content->convertToNodeSpace(place->convertToWorldSpace(place->getContentSize().center())).y : 0;
    };
    const SliderRow sliders[] = {
        {"label_bgm_volume", heightOf(Layout::kBgmVolume), 1, [] { return UserConfig::getInstance()->getBgmVolume(); },
         [](float value) {
             UserConfig::getInstance()->setBgmVolume(value);
             // Plays at the value read back from UserConfig, not the slider's raw one, so the
             // sound matches what is stored.
             SoundManager::getInstance()->setMasterBgmVolume(UserConfig::getInstance()->getBgmVolume());
         },
         [] { UserConfig::getInstance()->resetBgmVolume(); }},
        {"label_se_volume", heightOf(Layout::kSeVolume), 1, [] { return UserConfig::getInstance()->getSeVolume(); },
         [](float value) {
             UserConfig::getInstance()->setSeVolume(value);
             SoundManager::getInstance()->setMasterEffectVolume(UserConfig::getInstance()->getSeVolume());
         },
         [] { UserConfig::getInstance()->resetSeVolume(); }},
        SliderRow::textBox(heightOf(Layout::kTextBox),
                           [](float value) { UserConfig::getInstance()->setTrans(static_cast<int>(value)); }),
        SliderRow::typingSpeed(heightOf(Layout::kTypingSpeed)),
    };
    const SwitchRow switches[] = {
        {"label_still_expression", heightOf(Layout::kStillExpression),
         [] { return UserConfig::getInstance()->getShowFace(); },
         [](bool isOn) { UserConfig::getInstance()->setShowFace(isOn); }},
        SwitchRow::vibration(heightOf(Layout::kVibration)),
    };
    // The descriptions end with init; addTo copies a slider's row into its reset handler, which
    // runs later.
    for (const SliderRow& row : sliders) row.addTo(content);
    for (const SwitchRow& row : switches) row.addTo(content);
    if (auto* button = findByTag<NinePatchTouchableSprite>(this, Layout::kClearCache)) {
        button->setTouchBeganCallback([this](Ref*) { didTapBtnClearCache(); });
    }
    return true;
}

// The callback runs only after a clearing, so cancelling leaves the settings open. Hiding comes
// before didClearCache_, through which the menu beneath closes as well and the title appears.
void PopupUserSettings::didTapBtnClearCache() {
    auto* confirmation = PopupClearCache::create(engine::guarded(this, [this] {
        hide();
        if (didClearCache_) didClearCache_();
    }));
    if (confirmation) confirmation->show();
}
