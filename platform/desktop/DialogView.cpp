/*
 * Lays out a modal alert from the bottom up: the buttons, the message, then a rule and the title
 * when there is one. Each paragraph returns its top edge, on which the next part stands, so the
 * panel's height and its backgrounds come only after the texts. A press takes the dialog out of
 * the scene and passes the button's index to the callback.
 */
#include "platform/desktop/DialogView.h"

#include "engine/app/Keyboard.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Label.h"
#include "platform/desktop/Look.h"

using namespace engine;

namespace platform {
namespace {

constexpr Color4B kDimming{48, 20, 28, 150};
constexpr float kWidth = 560;
constexpr float kMargin = 36;
constexpr float kGap = 28;
constexpr Size kButtonSize{224, 68};

/// Stacks a centred paragraph on `top`, and returns the new top.
float addParagraph(Node* panel, Label* text, float top) {
    // The width is set before the height is read, since wrapping decides it: a line is at most 560
    // - 72 = 488 points long.
    text->setMaxLineWidth(kWidth - 2 * kMargin);
    text->setHorizontalAlignment(TextHAlignment::Center);
    text->setLineHeight(text->getTTFConfig().fontSize * 1.5f);
    text->setAnchorPoint(anchor::kBottom);
    text->setPosition(kWidth / 2, top);
    panel->addChild(text);
    return top + text->getContentSize().height;
}

/// A gold line with a bead in its middle.
void addRule(Node* panel, float y) {
    panel->addChild(look::roundedBox({2 * kMargin, y - 1, kWidth - 4 * kMargin, 2}, 0, look::kGold));
    panel->addChild(look::roundedBox({kWidth / 2 - 7, y - 7, 14, 14}, 7, look::kRose, 2, look::kGold));
}

}  // namespace

DialogView::DialogView(std::string title, std::string message, std::vector<std::string> buttons,
                       std::function<void(int)> onAnswer)
    : title_(std::move(title)),
      message_(std::move(message)),
      buttons_(std::move(buttons)),
      onAnswer_(std::move(onAnswer)) {}

bool DialogView::init() {
    setContentSize(Director::getInstance()->getVisibleSize());
    addChild(LayerColor::create(kDimming, getContentSize().width, getContentSize().height));
    look::makeModal(this);

    auto* panel = buildPanel();
    panel->setAnchorPoint(anchor::kMiddle);
    panel->setPosition(getContentSize().center());
    addChild(panel);
    return true;
}

void DialogView::onEnter() {
    Node::onEnter();
    // A text field under the dialog would otherwise keep the keyboard.
    Keyboard::blur(Keyboard::getFocused());
    // Its text is rasterised aside while the frame that opened it goes on, rather than all as it is first drawn.
    Label::prepareGlyphsUnder(*this);
}

Node* DialogView::buildPanel() {
    auto* panel = Node::create();
    addButtons(panel);
    float top = addParagraph(panel, look::label(message_, 26, look::kBrown), kMargin + kButtonSize.height + kGap);
    if (!title_.empty()) {
        addRule(panel, top + kGap);
        top = addParagraph(panel, look::label(title_, 30, look::kRose, true), top + kGap * 1.5f);
    }

    // Rounded up to an even height, so that the panel's middle lies on a whole point: a top of 301
    // gives 337 / 2 = 168.5, then 169, then 338.
    const float height = 2 * std::ceil((top + kMargin) / 2);
    panel->setContentSize({kWidth, height});
    // Added last but ordered at -1, behind the texts and buttons.
    panel->addChild(look::roundedBox({0, 0, kWidth, height}, 26, look::kCream, 4, look::kGold), -1);
    panel->addChild(look::roundedBox({10, 10, kWidth - 20, height - 20}, 18, {}, 1.5f, look::kGold), -1);
    return panel;
}

void DialogView::addButtons(Node* panel) {
    const int count = static_cast<int>(buttons_.size());
    for (int index = 0; index < count; ++index) {
        auto* button = look::button(buttons_[index], kButtonSize, index == count - 1, [this, index] { press(index); });
        // Centres the row whatever its count: two buttons lie 126 points to either side of the
        // middle, a single one lies on it.
        const float offset = (index - (count - 1) / 2.0f) * (kButtonSize.width + kGap);
        button->setPosition(kWidth / 2 + offset, kMargin + kButtonSize.height / 2);
        panel->addChild(button);
    }
}

void DialogView::press(int index) {
    removeFromParent();
    // The callback is taken out before it runs, so a second press finds none.
    if (const auto onAnswer = std::exchange(onAnswer_, nullptr)) onAnswer(index);
}

}  // namespace platform
