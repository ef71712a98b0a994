#pragma once

#include "Models/MiniGame/MiniGameHistoryModel.h"
#include "engine/scene/NinePatch.h"

/// Draws one past training: its date and result, and a line for each thing that it earned.
class CellMiniGameHistory {
public:
    /// The lines that an entry may have, in the order shown.
    enum class Line { Gold, Elegance, GachaPoints, EleganceDetail };
    /// What a gain line counts.
    enum class miniGamePointType { Gold = 0, Elegance = 1, GachaPoints = 2 };

    /// The entry's frame, sized to its lines.
    engine::NinePatch* drawCell(const MiniGameHistoryModel& entry);
    /// The lines that `entry` shows.
    static std::vector<Line> linesOf(const MiniGameHistoryModel& entry);
    /// The values before and after the training, as the line of `type` shows them.
    static std::pair<int, int> beforeAndAfter(const MiniGameHistoryModel& entry, miniGamePointType type);
    /// The date, then the result.
    static std::string titleOf(const MiniGameHistoryModel& entry);

private:
    void drawCellTitle(engine::NinePatch* frame, float y);
    engine::Node* drawSingleLine(Line line);
    void drawPurpleLabel(engine::Node* line, miniGamePointType type);
    float drawPointIncreaseLabel(engine::Node* line, miniGamePointType type);
    void drawPlusDeltaLabel(engine::Node* line, float x, int value);
    void drawEleganceDetail(engine::Node* line, int training, int challenge);

    const MiniGameHistoryModel* entry_ = nullptr;
};
