#pragma once

#include "BaseClasses/BaseSprite.h"
#include "engine/ui/TableView.h"

class LayerGacha;

/// The column at the right of the gacha screen of the characters that have heart gachas. A tap asks the gacha screen
/// for that character's gachas; arrows bob where more thumbnails lie.
class GachaCharacterSelect final : public BaseSprite,
                                   public engine::TableViewDataSource,
                                   public engine::TableViewDelegate {
public:
    static GachaCharacterSelect* createWithGachaCharaters(std::vector<int> characters, LayerGacha* owner);

    int numberOfCellsInTableView(engine::TableView*) override { return static_cast<int>(characters_.size()); }
    Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView*) override { updateArrows(); }

private:
    bool initWithGachaCharaters(std::vector<int> characters, LayerGacha* owner);
    void updateArrows();

    std::vector<int> characters_;
    WeakPtr<LayerGacha> owner_;
    WeakPtr<engine::TableView> table_;
    WeakPtr<Node> upArrow_;
    WeakPtr<Node> downArrow_;
};
