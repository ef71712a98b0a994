/*
 * Draws the pieces shared by the training's views onto nodes that are already built, taking the
 * places from the layout's board parts. An area that is null is passed over, so callers can hand
 * in the result of a tag search unchecked. Nothing is remembered between calls: the stamina and
 * the gain lines are added as new children each time, so they belong on a freshly built view.
 */
#include "Layers/MiniGame/MiniGameBoard.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "Layers/MiniGame/StaminaBar.h"
#include "UtilClasses/StrUtils.h"
#include "layouts/minigame/minigame.h"

namespace minigame_board {
namespace {

using Parts = layout::minigame::BoardParts;

BaseLabel* label(const std::string& text, int size) {
    return BaseLabel::createBold(text, size);
}

}  // namespace

BaseLabel* outlinedLabel(const std::string& text, int size) {
    BaseLabel* made = BaseLabel::createBold(text, size, FontUtils::getFontColor(FontUtils::FontColor::White));
    if (!made) return nullptr;
    made->enableOutline(FontUtils::getFontColor(FontUtils::FontColor::Black));
    return made;
}

void drawStamina(engine::Node* area, int stamina) {
    if (!area) return;
    if (BaseLabel* figure = label(engine::format("%d/%d", stamina, StaminaBar::kFull), 24)) {
        figure->setTextColor(FontUtils::getFontColor(FontUtils::FontColor::Pink));
        addAtSpot(area, Parts::kPath, Parts::kStaminaFigure, figure);
    }
    addAtSpot(area, Parts::kPath, Parts::kStaminaBar, StaminaBar::create(stamina));
}

void lightExcellentIcons(engine::Node* view, int lit) {
    // Stops at whichever ends first, the icons or `lit`: 3 changes the first three, 0 none, 7 all
    // five. Icons past `lit` keep their picture, so this cannot turn one off again.
    for (int index = 0; index < std::ssize(kExcellentIcons) && index < lit; ++index) {
        const bool isLast = index == std::ssize(kExcellentIcons) - 1;
        if (auto* icon = findByTag<BaseSprite>(view, kExcellentIcons[index]))
            icon->setTexture(isLast ? kExcellentBonusOn : kExcellentOn);
    }
}

void addGainLine(engine::Node* area, int line, const std::string& caption, int total, const std::string& gain) {
    if (!area) return;
    const float y = spotRect(Parts::kPath, line, {{}, area->getContentSize()}).minY();
    if (BaseLabel* name = label(caption, 24)) {
        name->setTextColor(FontUtils::getFontColor(FontUtils::FontColor::White));
        name->enableOutline(Color4B(222, 125, 0, 255), 2);
        // The name's spot gives its x alone; its height comes from the line, so one spot serves
        // several lines.
        addAtSpot(area, Parts::kPath, Parts::kGainName, name)->setPositionY(y);
    }
    float x = spotRect(Parts::kPath, Parts::kGainFigures, {{}, area->getContentSize()}).minX();
    // Each part starts where the one before ended, so the order of the calls is the order of
    // reading: 1234 with "+50" gives "1,234(", "+50" and ")". A part that could not be made takes
    // up no width.
    const auto next = [&](BaseLabel* part, bool isGain) {
        if (!part) return;
        if (isGain) part->setTextColor(FontUtils::getFontColor(FontUtils::FontColor::Pink));
        place(area, part, {x, y}, anchor::kBottomLeft);
        x += part->getContentSize().width;
    };
    next(outlinedLabel(StrUtils::commaSeperated(total) + "(", 24), false);
    next(outlinedLabel(gain, 24), true);
    next(outlinedLabel(")", 24), false);
}

// The sign goes in front whatever the value is, so a caller that wants a bare zero writes its own
// text.
std::string plus(int gain) {
    return "+" + StrUtils::commaSeperated(gain);
}

}  // namespace minigame_board
