/*
 * Steps a number within two limits and shows it in a label. Touching a button steps at once and
 * arms a hold timer; when that fires, a second timer polls the clock and steps at shrinking
 * intervals until the touch ends or is cancelled, or the node leaves the scene. Touches and
 * repeats take the same path, which tells the delegate; a number set from code does not reach it.
 */
#include "BaseClasses/NumberInput.h"

#include "BaseClasses/MakeWithInit.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"
#include "engine/base/Clock.h"
#include "layouts/widgets/widgets.h"

namespace {

/// A layout of the picker's own names its parts as this one does.
using Layout = layout::NumberInput;
constexpr float kHeight = 88;
constexpr float kFieldMargins = 20;

constexpr char kHoldTimer[] = "NumberInput.hold";
constexpr char kRepeatTimer[] = "NumberInput.repeat";
constexpr float kHoldSeconds = 1;
constexpr float kRepeatTickSeconds = 0.01f;
constexpr double kFirstRepeatInterval = 0.5;
constexpr double kRepeatSpeedUp = 0.15;

// A button that the layout lacks is skipped, and one already in the wanted state is left alone.
void setPressable(KRTButton* button, bool isPressable) {
    if (button && button->isTouchEnable() != isPressable) button->setTouchEnable(isPressable);
}

}  // namespace

NumberInput* NumberInput::create(Size size, int max, int step, int initial, int min) {
    return makeWithInit<NumberInput>(Layout::kPath, Size(size.width, kHeight), max, step, initial, min);
}

NumberInput* NumberInput::create(const std::string& layoutPath, int max, int step, int initial, int min) {
    return makeWithInit<NumberInput>(layoutPath, std::nullopt, max, step, initial, min);
}

bool NumberInput::init(const std::string& layoutPath, std::optional<Size> size, int max, int step, int initial,
                       int min) {
    max_ = max;
    min_ = min;
    step_ = step;
    VariantMap options;
    if (size) options = {{"changeableWidth", size->width}, {"changeableHeight", size->height}};
    Node* layout = UIGenerator::create(layoutPath, options);
    addChild(layout);
    plusButton_ = bindButton(layout, Layout::kPlus, NumberInputButtonType::Plus);
    minusButton_ = bindButton(layout, Layout::kMinus, NumberInputButtonType::Minus);
    numberLabel_ = findByTag<engine::Label>(layout, Layout::kNumber);
    // Applies when a size was given and the layout has both buttons: at a width of 400 with
    // buttons 80 wide, the field gets 400 - 160 - 20 = 220.
    if (Node* field = size && plusButton_ && minusButton_ ? findByTag(layout, Layout::kField) : nullptr) {
        const float buttons = plusButton_->getContentSize().width + minusButton_->getContentSize().width;
        field->setContentSize({size->width - buttons - kFieldMargins, field->getContentSize().height});
    }
    setNumber(initial);
    return true;
}

KRTButton* NumberInput::bindButton(Node* layout, int tag, NumberInputButtonType type) {
    auto* button = findByTag<KRTButton>(layout, tag);
    if (!button) return nullptr;
    button->setTouchBeganCallback([this, type](Node*) {
        setTrigger(type);
        push(type);
    });
    button->setTouchEndCallback([this](Node*) { stopRepeating(); });
    button->setTouchCancelCallback([this](Node*) { stopRepeating(); });
    return button;
}

void NumberInput::setNumber(int number) {
    number_ = number;
    refreshLabel();
    // A button goes dead as soon as a whole step no longer fits: at 8, with a step of 3 and a
    // maximum of 10, plus is off although 9 and 10 are free.
    setPressable(minusButton_, !isMinimum());
    setPressable(plusButton_, !isMax());
}

bool NumberInput::add() {
    if (isMax()) return false;
    setNumber(number_ + step_);
    return true;
}

bool NumberInput::minus() {
    if (isMinimum()) return false;
    setNumber(number_ - step_);
    return true;
}

void NumberInput::refreshLabel() {
    if (numberLabel_) numberLabel_->setString(std::to_string(number_));
}

void NumberInput::push(NumberInputButtonType type) {
    const bool hasChanged = type == NumberInputButtonType::Plus ? add() : minus();
    if (hasChanged && delegate_) delegate_->onPushNumberInputButton(this, type);
}

void NumberInput::setTrigger(NumberInputButtonType type) {
    lastStepTime_ = engine::Clock::now();
    repeatInterval_ = kFirstRepeatInterval;
    scheduleOnce(kHoldTimer, kHoldSeconds, [this, type](float) {
        schedule(kRepeatTimer, kRepeatTickSeconds, [this, type](float) { pressingButton(type); });
    });
}

void NumberInput::pressingButton(NumberInputButtonType type) {
    // The hold has lasted a second by the first tick, so that one steps at once. The waits then
    // shrink to 0.35, 0.2 and 0.05 seconds and after that fall below zero, where each tick steps.
    if (engine::Clock::now() - lastStepTime_ <= repeatInterval_) return;
    repeatInterval_ -= kRepeatSpeedUp;
    push(type);
    lastStepTime_ = engine::Clock::now();
}

void NumberInput::stopRepeating() {
    unschedule(kHoldTimer);
    unschedule(kRepeatTimer);
}

void NumberInput::onExit() {
    // A hold cut off by leaving the scene must not go on stepping when the node returns.
    stopRepeating();
    Node::onExit();
}
