#pragma once

#include "UtilClasses/FontUtils.h"
#include "UtilClasses/Prelude.h"
#include "engine/scene/Node.h"

class BaseLabel;

/// What the top and the result boards of the queen training draw alike: labels, the stamina, the excellent icons and
/// the lines of gains.
namespace minigame_board {

/// The five excellent icons of a view, from the first.
inline constexpr int kExcellentIcons[] = {710, 720, 730, 740, 750};
inline constexpr char kExcellentOn[] = "minigame/minigame_icon_excellent_on.png";
inline constexpr char kExcellentBonusOn[] = "minigame/minigame_icon_excellent_bonus_on.png";

/// A bold label in white with a black outline, as the boards write their figures.
BaseLabel* outlinedLabel(const std::string& text, int size);
/// "stamina/100" and the gauge, in the stamina area of a view.
void drawStamina(engine::Node* area, int stamina);
/// Lights the first `lit` icons; the fifth shows the bonus.
void lightExcellentIcons(engine::Node* view, int lit);
/// One line of a board: "caption  total(+gain)", at the height of the spot `line` of the boards' parts. `gain` is
/// written as it stands.
void addGainLine(engine::Node* area, int line, const std::string& caption, int total, const std::string& gain);
/// "+1,234".
std::string plus(int gain);

}  // namespace minigame_board
