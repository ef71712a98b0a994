/*
 * Builds a history card from one model, with static functions and no state kept between calls.
 * getCell makes the frame, its title and one plate each for gold and beauty. On a plate the texts
 * are drawn from left to right, each draw function returning the x where its text ends so that the
 * next can start from there.
 */
#include "Layers/ScenarioEvent/Shop/ScenarioEventMiniGameHistoryCell.h"

#include <algorithm>

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/Placement.h"
#include "Layers/MiniGame/HistoryList.h"
#include "UtilClasses/CommonUtility.h"
#include "layouts/event/places.h"

namespace {

using Type = ScenarioEventMiniGameHistoryCell::MiniGamePointType;
using Result = ScenarioEventMiniGameHistoryModel::ResultType;
using Color = FontUtils::FontColor;
using history_list::addLabel;

using Card = layout::event::MinigameHistoryCard;
using Line = layout::event::MinigameHistoryLine;

// Gives a spot of the line's layout as a rectangle; some callers use its origin as a position,
// others only its width or its x as a gap.
Rect linePlace(int tag) {
    return spotRect(Line::kPath, tag, {});
}

}  // namespace

std::string ScenarioEventMiniGameHistoryCell::titleOf(const ScenarioEventMiniGameHistoryModel& model) {
    std::string title =
        CommonUtility::getDateFromTimestamp(model.getTimeStamp(), CommonUtility::DateFormat::YearMonthDayTime);
    switch (model.getResult()) {
        case Result::Good: return title + "【Good】";
        case Result::Excellent: return title + "【Excellent】";
    }
    // A result that is neither of the two leaves the date alone, with no verdict behind it.
    return title;
}

std::string ScenarioEventMiniGameHistoryCell::changeOf(int pair, const ScenarioEventMiniGameHistoryModel& model) {
    // The model holds the total after the game and the gain, so the earlier value is their
    // difference: a total of 1500 with a gain of 200 reads "1300 → 1500".
    const auto change = [](int total, int gain) {
        return std::to_string(total - gain) + " → " + std::to_string(total);
    };
    if (pair == kGoldPair) return change(model.getTotalGold(), model.getIncreaseGold());
    if (pair == kBeautyPair) return change(model.getTotalMiniGamePoint(), model.getIncreaseMinigamePoint());
    return "";
}

engine::NinePatch* ScenarioEventMiniGameHistoryCell::getCell(const ScenarioEventMiniGameHistoryModel* model) {
    engine::NinePatch* card = engine::NinePatch::create(history_list::kFrame);
    // Without a model the bare frame is returned, before its size and anchor are set; without a
    // frame the result is null, so callers have to check.
    if (!card || !model) return card;
    card->setContentSize(Card::kSize);
    card->setAnchorPoint(anchor::kBottom);
    if (engine::NinePatch* title = drawCellTitle()) {
        arrange(Card::kPath, {{Card::kTitle, place(card, title, {})}});
        drawTitleString(title, *model);
    }
    const struct {
        int spot;
        Type caption;
        int pair;
        int gain;
    } lines[] = {{Card::kGold, Type::Gold, kGoldPair, model->getIncreaseGold()},
                 {Card::kBeauty, Type::Beauty, kBeautyPair, model->getIncreaseMinigamePoint()}};
    for (const auto& line : lines) {
        engine::NinePatch* plate = drawSingleLine();
        // A plate that cannot be made costs only its own line; the other is still drawn.
        if (!plate) continue;
        arrange(Card::kPath, {{line.spot, place(card, plate, {})}});
        const float captionEnd = drawPurpleLabel(plate, line.caption);
        // The inner call draws the change and returns its end, so it must run before the gain can
        // be placed. The cast drops the fraction: an end of 212.7 becomes 212.
        drawPlusDeltaLabel(plate, static_cast<int>(drawPointIncreaseLabel(plate, captionEnd, line.pair, *model)),
                           line.gain);
    }
    return card;
}

engine::NinePatch* ScenarioEventMiniGameHistoryCell::drawCellTitle() {
    return history_list::plate(history_list::kTitlePlate);
}

engine::NinePatch* ScenarioEventMiniGameHistoryCell::drawSingleLine() {
    return history_list::plate(history_list::kLinePlate);
}

void ScenarioEventMiniGameHistoryCell::drawTitleString(engine::Node* plate,
                                                       const ScenarioEventMiniGameHistoryModel& model) {
    history_list::addTitle(plate, titleOf(model));
}

float ScenarioEventMiniGameHistoryCell::drawPurpleLabel(engine::Node* plate, MiniGamePointType type) {
    // Indexed by the value of MiniGamePointType, so the order here must follow the enum: Gold is 3
    // and takes the fourth caption.
    static const char* const kCaptions[] = {"魅力：", "ビューティー：", "ガチャpt：", "ブラン："};
    const Vec2 at = linePlace(Line::kCaption).origin;
    BaseLabel* label = addLabel(plate, kCaptions[static_cast<int>(type)], 26, Color::Purple, at);
    // If the label could not be made, its start serves as its end and the next text is placed as
    // after an empty caption.
    return label ? at.x + label->getContentSize().width : at.x;
}

float ScenarioEventMiniGameHistoryCell::drawPointIncreaseLabel(engine::Node* plate, float captionEnd, int pair,
                                                               const ScenarioEventMiniGameHistoryModel& model) {
    // The figures start at their spot, or a little after a caption that reaches further.
    const Vec2 at = linePlace(Line::kFigures).origin;
    // With figures at 150 and a gap of 10, a caption ending at 120 leaves them at 150, as 130 is
    // less; one ending at 170 pushes them to 180. So the figures of different lines align as long
    // as the captions are short.
    const float x = std::max(at.x, captionEnd + linePlace(Line::kAfterCaption).size.width);
    BaseLabel* label = addLabel(plate, changeOf(pair, model), 26, Color::DarkBrown, {x, at.y});
    return label ? x + label->getContentSize().width : x;
}

void ScenarioEventMiniGameHistoryCell::drawPlusDeltaLabel(engine::Node* plate, int x, int value) {
    // The spot's x is a distance from the end of the figures, while its y is the height on the
    // plate.
    const Vec2 gap = linePlace(Line::kGain).origin;
    addLabel(plate, "(+" + std::to_string(value) + ")", 26, Color::Purple, {static_cast<float>(x) + gap.x, gap.y});
}
