/*
 * Turns the descriptions SliderRow and SwitchRow into working controls. Their addTo methods let
 * addRow create the row and find its plate, then put a slider or a toggle on it that starts at
 * read() and reports changes to store. Slider rows have a reset button besides. The factory
 * methods textBox, typingSpeed and vibration supply rows already tied to UserConfig.
 */
#include "Layers/Settings/SettingRows.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/CustomControlSwitch.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/UIGenerator.h"
#include "UtilClasses/FontUtils.h"
#include "UtilClasses/UserConfig.h"
#include "engine/text/Label.h"
#include "engine/ui/Slider.h"
#include "layouts/shell/shell.h"

using engine::Node;

namespace {

using SliderLayout = layout::settings::SliderRow;
using SwitchLayout = layout::settings::SwitchRow;
// Both kinds of row hang their control on the plate.
static_assert(SliderLayout::kPlate == SwitchLayout::kPlate);
static_assert(SliderLayout::kSlider == SwitchLayout::kToggle);

// Names a picture by its last part: "slider_frame" gives
// "common/setting/common_setting_slider_frame.png". Row captions are pictures too and go through
// here.
std::string picture(const std::string& name) {
    return "common/setting/common_setting_" + name + ".png";
}

/// Returns the row's panel.
Node* addRow(Node* content, const char* layoutPath, const char* caption, float y) {
    auto* row = UIGenerator::create(layoutPath, withPlaceholders({picture(caption)}));
    // In the middle of the popup.
    place(content, row, {content->getContentSize().width / 2, y});
    // The slider's tag serves switch rows as well, which the assertion on kPlate makes sure of.
    // The result is null if the layout has no plate, so both addTo methods test it.
    return findByTag(row, SliderLayout::kPlate);
}

}  // namespace

// The caller supplies store, so it can do more with a new value than keep it; reading and
// resetting are fixed here.
SliderRow SliderRow::textBox(float y, std::function<void(float)> store) {
    return {.caption = "label_text_box_depth",
            .y = y,
            .maximum = 255,
            .read = [] { return static_cast<float>(UserConfig::getInstance()->getTrans()); },
            .store = std::move(store),
            .reset = [] { UserConfig::getInstance()->resetTrans(); }};
}

// Speeds run from 0 to 2 and resetting stores the middle one, 1. The cast drops the fraction, so
// 1.9 is kept as 1.
SliderRow SliderRow::typingSpeed(float y) {
    return {.caption = "label_text_speed",
            .y = y,
            .maximum = 2,
            .read = [] { return static_cast<float>(UserConfig::getInstance()->getTypingInterval()); },
            .store = [](float value) { UserConfig::getInstance()->setTypingInterval(static_cast<int>(value)); },
            .reset = [] { UserConfig::getInstance()->setTypingInterval(1); }};
}

void SliderRow::addTo(Node* content) const {
    Node* panel = addRow(content, SliderLayout::kPath, caption, y);
    auto* slider =
        engine::Slider::create(picture("slider_frame"), picture("slider_progress"), picture("slider_button"));
    if (!panel || !slider) return;
    // The range comes before the value, so that the value is set against this row's own limits,
    // 255 for the text box and 1 for a volume.
    slider->setRange(0, maximum);
    slider->setValue(read());
    // Attached after the first value is set, so that merely opening the popup stores nothing.
    slider->setValueChangedCallback(store);
    panel->addChild(slider);
    arrange(SliderLayout::kPath, {{SliderLayout::kSlider, slider}});
    // Works on a copy of the row, as the original is gone by the time of a tap. reset changes only
    // UserConfig, so the slider is then moved to the new value and store is called with it; for a
    // volume, that last step is what brings SoundManager into line.
    onTap(panel, SliderLayout::kReset, [row = *this, slider] {
        row.reset();
        slider->setValue(row.read());
        row.store(row.read());
    });
}

SwitchRow SwitchRow::vibration(float y) {
    return {"label_vibration", y, [] { return UserConfig::getInstance()->getVibrationFlag(); },
            [](bool isOn) { UserConfig::getInstance()->setVibration(isOn); }};
}

void SwitchRow::addTo(Node* content) const {
    Node* panel = addRow(content, SwitchLayout::kPath, caption, y);
    if (!panel) return;
    const auto part = [](const char* name) { return BaseSprite::create(picture(name), true); };
    const auto label = [](const char* text) {
        return engine::Label::createWithTTF(FontUtils::getConfig(24, FontUtils::FontType::Bold), text);
    };
    // The pictures are named for what a tap on them does.
    auto* toggle = CustomControlSwitch::create(part("switch-frame_mask"), part("switch_off"), part("switch_on"),
                                               part("switch_button"), label("ON"), label("OFF"));
    toggle->setOn(read());
    // As with the slider, the callback follows the first value, so showing the stored state does
    // not write it again.
    toggle->setValueChangedCallback(store);
    panel->addChild(toggle);
    arrange(SwitchLayout::kPath, {{SwitchLayout::kToggle, toggle}});
}
