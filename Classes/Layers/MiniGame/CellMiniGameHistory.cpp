/*
 * Builds the picture of one history entry as a tree of plates and labels on a stretched frame.
 * drawCell remembers the entry in entry_, asks linesOf which lines it earns, sizes the frame from
 * their number and stacks the title over the lines. The private draw methods read entry_ instead
 * of taking the entry, so they rely on drawCell having set it first. The static methods hold the
 * choices and the arithmetic and need no node.
 */
#include "Layers/MiniGame/CellMiniGameHistory.h"

#include <algorithm>

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/Placement.h"
#include "Layers/MiniGame/HistoryList.h"
#include "UtilClasses/CommonUtility.h"
#include "layouts/minigame/minigame.h"

namespace {

using Type = CellMiniGameHistory::miniGamePointType;
using Line = CellMiniGameHistory::Line;
using Color = FontUtils::FontColor;

using history_list::addLabel;
using history_list::kFrame;
using history_list::kLinePlate;
using history_list::kTitlePlate;
using history_list::plate;
using Card = layout::minigame::HistoryCard;

/// A spot of the card's layout, from the bottom left of a frame or a plate (a point, or a size for a measure).
Rect spot(int tag, Size size = {}) {
    return spotRect(Card::kPath, tag, {{}, size});
}

// Counts a negative challenge score as none, in step with linesOf, which shows the detail line
// just for a score above zero.
int challengePoints(const MiniGameHistoryModel& entry) {
    return std::max(0, entry.getChallengeMiniGamePoint());
}

}  // namespace

// The push order is the order on the card from the top down. The gacha line depends on the result
// alone, so it appears even for a gain of 0, while the others need a gain above zero. An empty
// list leaves a card with just its title.
std::vector<Line> CellMiniGameHistory::linesOf(const MiniGameHistoryModel& entry) {
    std::vector<Line> lines;
    if (entry.getAddGold() > 0) lines.push_back(Line::Gold);
    if (entry.getTrainingMiniGamePoint() > 0) lines.push_back(Line::Elegance);
    if (entry.getTrainingResult() == MiniGameInfo::TrainingResultType::ExcellentBonus)
        lines.push_back(Line::GachaPoints);
    if (entry.getChallengeMiniGamePoint() > 0) lines.push_back(Line::EleganceDetail);
    return lines;
}

// Works back from the totals: a gold total of 900 with a gain of 100 gives 800 and 900.
std::pair<int, int> CellMiniGameHistory::beforeAndAfter(const MiniGameHistoryModel& entry, miniGamePointType type) {
    switch (type) {
        case Type::Gold: return {entry.getTotalGold() - entry.getAddGold(), entry.getTotalGold()};
        case Type::Elegance: {
            // The total is taken to leave the challenge points out, so they are added for the
            // value after, and both gains are subtracted for the value before. With a total of
            // 500, 30 from training and 20 from the challenge, that gives 520 and 470, which
            // agrees with the (+50) that drawSingleLine prints.
            const int after = entry.getTotalMiniGamePoint() + challengePoints(entry);
            return {after - entry.getTrainingMiniGamePoint() - challengePoints(entry), after};
        }
        case Type::GachaPoints:
            return {entry.getTotalGachaPoint() - entry.getAddGachaPoint(), entry.getTotalGachaPoint()};
    }
    return {0, 0};
}

std::string CellMiniGameHistory::titleOf(const MiniGameHistoryModel& entry) {
    std::string title =
        CommonUtility::getDateFromTimestamp(entry.getTimestamp(), CommonUtility::DateFormat::YearMonthDayTime);
    switch (entry.getTrainingResult()) {
        case MiniGameInfo::TrainingResultType::Good: return title + "【Good】";
        case MiniGameInfo::TrainingResultType::Excellent: return title + "【Excellent】";
        case MiniGameInfo::TrainingResultType::ExcellentBonus: return title + "【Excellent Bonus】";
    }
    // A result outside the three cases leaves the date alone as the title.
    return title;
}

engine::NinePatch* CellMiniGameHistory::drawCell(const MiniGameHistoryModel& entry) {
    // Kept as a bare pointer for the helpers, so the entry must stay alive until this call
    // returns.
    entry_ = &entry;
    engine::NinePatch* frame = engine::NinePatch::create(kFrame);
    if (!frame) return nullptr;
    const std::vector<Line> lines = linesOf(entry);
    const float count = static_cast<float>(lines.size());
    const Size bare = spot(Card::kFrame).size;
    const float lineHeight = spot(Card::kLine).size.height;
    // Must come before the title's spot is looked up, because that lookup uses the frame's content
    // size.
    frame->setContentSize({bare.width, bare.height + lineHeight * count});
    frame->setAnchorPoint(anchor::kBottom);
    const Vec2 title = spot(Card::kTitle, frame->getContentSize()).origin + Vec2(0, lineHeight * count);
    drawCellTitle(frame, title.y);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A line that cannot be made is skipped but keeps its gap, since positions come from the
        // index.
        if (engine::Node* line = drawSingleLine(lines[i]))
            place(frame, line, {title.x, title.y - lineHeight * static_cast<float>(i + 1)});
    }
    return frame;
}

void CellMiniGameHistory::drawCellTitle(engine::NinePatch* frame, float y) {
    engine::NinePatch* title = plate(kTitlePlate);
    if (!title) return;
    history_list::addTitle(title, titleOf(*entry_));
    place(frame, title, {spot(Card::kTitle, frame->getContentSize()).origin.x, y});
}

engine::Node* CellMiniGameHistory::drawSingleLine(Line kind) {
    engine::NinePatch* line = plate(kLinePlate);
    if (!line) return nullptr;
    // drawPointIncreaseLabel both adds its label and returns where it ends, and that end places
    // the gain after it.
    const auto gainLine = [&](Type type, int gain) {
        drawPurpleLabel(line, type);
        drawPlusDeltaLabel(line, drawPointIncreaseLabel(line, type), gain);
    };
    switch (kind) {
        case Line::Gold: gainLine(Type::Gold, entry_->getAddGold()); break;
        case Line::Elegance:
            gainLine(Type::Elegance, entry_->getTrainingMiniGamePoint() + challengePoints(*entry_));
            break;
        case Line::GachaPoints: gainLine(Type::GachaPoints, entry_->getAddGachaPoint()); break;
        case Line::EleganceDetail:
            drawEleganceDetail(line, entry_->getTrainingMiniGamePoint(), challengePoints(*entry_));
            break;
    }
    return line;
}

void CellMiniGameHistory::drawPurpleLabel(engine::Node* line, miniGamePointType type) {
    // Indexed by the enum's value, as are the starts in drawPointIncreaseLabel, so a new type
    // needs an entry in both arrays, in the enum's order.
    static const char* const kNames[] = {"ブラン：", "エレガンス：", "ガチャpt："};
    addLabel(line, kNames[static_cast<int>(type)], 26, Color::Purple, spot(Card::kKind).origin);
}

float CellMiniGameHistory::drawPointIncreaseLabel(engine::Node* line, miniGamePointType type) {
    static const int kStarts[] = {Card::kGoldPoints, Card::kElegancePoints, Card::kGachaPoints};
    const auto [before, after] = beforeAndAfter(*entry_, type);
    const Vec2 start = spot(kStarts[static_cast<int>(type)]).origin;
    BaseLabel* label =
        addLabel(line, std::to_string(before) + " → " + std::to_string(after), 26, Color::DarkBrown, start);
    // The label is anchored at its left, so start plus width is its right edge.
    return label ? start.x + label->getContentSize().width : start.x;
}

void CellMiniGameHistory::drawPlusDeltaLabel(engine::Node* line, float x, int value) {
    // The two coordinates mean different things: x is the gap after the points, y the height on
    // the plate.
    const Vec2 gap = spot(Card::kGain).origin;
    // The fraction of x is dropped before the gap is added: 312.7 with a gap of 10 gives 322.
    addLabel(line, "(+" + std::to_string(value) + ")", 26, Color::Purple,
             {static_cast<float>(static_cast<int>(x)) + gap.x, gap.y});
}

// Splits the elegance gain into its two sources, in smaller type. It has no kind label, so it
// starts where the gain lines have theirs.
void CellMiniGameHistory::drawEleganceDetail(engine::Node* line, int training, int challenge) {
    addLabel(line, "(トレーニング+" + std::to_string(training) + "  チャレンジ+" + std::to_string(challenge) + ")", 23,
             Color::Pink, spot(Card::kKind).origin);
}
