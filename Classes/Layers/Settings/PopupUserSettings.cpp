#include "Layers/Settings/PopupUserSettings.h"

#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Buttons/NinePatchTouchableSprite.h"
#include "BaseClasses/CustomControlSwitch.h"
#include "BaseClasses/Tags.h"
#include "Layers/Settings/PopupClearCache.h"
#include "UtilClasses/FontUtils.h"
#include "UtilClasses/ProductionManager/SoundManager.h"
#include "UtilClasses/UserConfig.h"
#include "engine/text/Label.h"
#include "engine/ui/Slider.h"

using engine::Node;

namespace {

enum Tag { kResetButton = 10, kClearCacheButton = 120 };

UserConfig* config() {
    return UserConfig::getInstance();
}

std::string picture(const std::string& name) {
    return "common/setting/common_setting_" + name + ".png";
}

struct SliderRow {
    int tag;
    const char* caption;
    float y;
    float maximum;
    float (*read)();
    void (*store)(float value);
    void (*reset)();
};

constexpr SliderRow kSliderRows[] = {
    {102, "label_bgm_volume", 750, 1, [] { return config()->getBgmVolume(); },
     [](float value) {
         config()->setBgmVolume(value);
         SoundManager::getInstance()->setMasterBgmVolume(config()->getBgmVolume());
     },
     [] { config()->resetBgmVolume(); }},
    {104, "label_se_volume", 620, 1, [] { return config()->getSeVolume(); },
     [](float value) {
         config()->setSeVolume(value);
         SoundManager::getInstance()->setMasterEffectVolume(config()->getSeVolume());
     },
     [] { config()->resetSeVolume(); }},
    {106, "label_text_box_depth", 490, 255, [] { return static_cast<float>(config()->getTrans()); },
     [](float value) { config()->setTrans(static_cast<int>(value)); }, [] { config()->resetTrans(); }},
    {108, "label_text_speed", 360, 2, [] { return static_cast<float>(config()->getTypingInterval()); },
     [](float value) { config()->setTypingInterval(static_cast<int>(value)); }, [] { config()->setTypingInterval(1); }},
};

struct SwitchRow {
    const char* caption;
    float y;
    bool (*read)();
    void (*store)(bool isOn);
};

constexpr SwitchRow kSwitchRows[] = {
    {"label_still_expression", 250, [] { return config()->getShowFace(); },
     [](bool isOn) { config()->setShowFace(isOn); }},
    {"label_vibration", 170, [] { return config()->getVibrationFlag(); },
     [](bool isOn) { config()->setVibration(isOn); }},
};

/// Returns the row's panel.
Node* addRow(Node* content, const char* layoutPath, const char* caption, float y) {
    auto* row = UIGenerator::create(layoutPath, withPlaceholders({picture(caption)}));
    row->setPosition(316, y);
    content->addChild(row);
    return findByTag(row, UIGenerator::kBackgroundTag);
}

void addSliderRow(Node* content, const SliderRow& row) {
    Node* panel = addRow(content, "layout/settings/slider_row.json", row.caption, row.y);
    auto* slider =
        engine::Slider::create(picture("slider_frame"), picture("slider_progress"), picture("slider_button"));
    if (!panel || !slider) return;
    slider->setRange(0, row.maximum);
    slider->setValue(row.read());
    slider->setValueChangedCallback(row.store);
    slider->setAnchorPoint(anchor::kLeft);
    slider->setPosition(30, 35);
    panel->addChild(slider, 0, row.tag + 1);
    onTap(panel, kResetButton, [&row, slider] {
        row.reset();
        slider->setValue(row.read());
    });
}

void addSwitchRow(Node* content, const SwitchRow& row) {
    Node* panel = addRow(content, "layout/settings/switch_row.json", row.caption, row.y);
    if (!panel) return;
    const auto part = [](const char* name) { return BaseSprite::create(picture(name), true); };
    const auto label = [](const char* text) {
        return engine::Label::createWithTTF(FontUtils::getConfig(24, FontUtils::FontType::Bold), text);
    };
    // The pictures are named for what a tap on them does.
    auto* toggle = CustomControlSwitch::create(part("switch-frame_mask"), part("switch_off"), part("switch_on"),
                                               part("switch_button"), label("ON"), label("OFF"));
    toggle->setOn(row.read());
    toggle->setValueChangedCallback(row.store);
    toggle->setAnchorPoint(anchor::kRight);
    toggle->setPosition(520, 35);
    panel->addChild(toggle);
}

}  // namespace

bool PopupUserSettings::init() {
    if (!initWithJson("popups/settings_and_help/user_settings_popup.json")) return false;
    for (const SliderRow& row : kSliderRows) addSliderRow(getContentLayer(), row);
    for (const SwitchRow& row : kSwitchRows) addSwitchRow(getContentLayer(), row);
    if (auto* button = findByTag<NinePatchTouchableSprite>(this, kClearCacheButton)) {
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
