#pragma once

#include "Layers/Shared/TutorialDelegate.h"
#include "Models/Newcomer/NewcomerModelManager.h"
#include "ScreenKit/BaseLayerMain.h"

class BaseLabel;
class CombinedSaleNewcomerInfoModel;

/// The board of the newcomer missions: eight cells around a free one.
class LayerNewcomerTop final : public BaseLayerMain, public TutorialDelegate {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::StatusAndNavigation;
    static LayerNewcomerTop* createWithParentScene(Navigator* scene) {
        return engine::makeWith<LayerNewcomerTop>(&LayerNewcomerTop::initWithParentScene, scene);
    }
    /// When the two weeks end or, in their last two days, how long they still run.
    static std::string getTimeLimitText(long startTime);
    /// The cells as the stores have them now, and what shows over the board, for decoding them while its answer is on
    /// its way; its layouts name the rest.
    static std::vector<std::string> picturesAtOpen();

    void transitionLayerAnimationWillStart(bool incoming) override;
    void didFinishTransitionLayerAnimation(bool incoming) override;
    void didFinishTransitionLayer(bool incoming) override;
    void willAppear() override;
    void finishedTutorial() override;

private:
    /// The newcomers' set sale while something in it can be bought; null otherwise.
    static const CombinedSaleNewcomerInfoModel* saleOnOffer();

    bool initWithParentScene(Navigator* scene);
    void initWithView();
    /// The cell at `row` and `column` of the board, laid by its size from the first row's middle cell.
    void addCell(const NewcomerModelManager::Missions& board, int row, int column, Vec2 firstRow, bool isComplete);
    /// The frames and buttons of `board`, the screen's layout, in `room`, the part of the content area under the board.
    void addButtons(engine::Node* board, const Rect& room);
    void showCompleteCharacter();
    void showCombinedSalePR();
    void showTutorial();
    void updateTimeLimit(float);
    void transitionLayer(int newcomerId);

    // In LayerNewcomerTopPopups.cpp.
    void onTouchedBingo(int newcomerId);
    void onTouchedNotice();
    void onTouchedClearBonus();
    void showNotReceivePresentPopup();

    BaseLabel* timeLimit_ = nullptr;
};
