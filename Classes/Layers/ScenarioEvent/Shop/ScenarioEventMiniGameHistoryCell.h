#pragma once

#include "Models/ScenarioEvent/MiniGame/ScenarioEventMiniGameHistoryModel.h"
#include "engine/scene/NinePatch.h"

/// Draws one past make-up: its date and verdict, and how the gold and the beauty changed.
class ScenarioEventMiniGameHistoryCell {
public:
    /// The caption of a line.
    enum class MiniGamePointType { Charm = 0, Beauty = 1, GachaPoint = 2, Gold = 3 };
    /// The pairs of a change text.
    static constexpr int kGoldPair = 0, kBeautyPair = 1;

    virtual ~ScenarioEventMiniGameHistoryCell() = default;

    static engine::NinePatch* getCell(const ScenarioEventMiniGameHistoryModel* model);
    /// The date, then the verdict.
    static std::string titleOf(const ScenarioEventMiniGameHistoryModel& model);
    /// "before → after" of a pair; empty for another pair.
    static std::string changeOf(int pair, const ScenarioEventMiniGameHistoryModel& model);

private:
    static engine::NinePatch* drawCellTitle();
    static engine::NinePatch* drawSingleLine();
    static void drawTitleString(engine::Node* plate, const ScenarioEventMiniGameHistoryModel& model);
    /// Each returns where its label ends.
    static float drawPurpleLabel(engine::Node* plate, MiniGamePointType type);
    static float drawPointIncreaseLabel(engine::Node* plate, float captionEnd, int pair,
                                        const ScenarioEventMiniGameHistoryModel& model);
    static void drawPlusDeltaLabel(engine::Node* plate, int x, int value);
};
