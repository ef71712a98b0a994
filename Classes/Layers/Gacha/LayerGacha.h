#pragma once

#include "BaseClasses/KRTTableView.h"
#include "BaseClasses/PopupDelegate.h"
#include "Models/Gacha/GachaDataManager.h"
#include "ScreenKit/BaseLayerMain.h"

class GachaCharacterSelect;
class GachaRarityTurner;
class Popup;

/// The heart gachas of one character, the partner's at first, as a column of banners. An open gacha leads to its detail
/// screen, a locked one to a preview of its rewards; a gacha opened since the last visit unlocks before the player's
/// eyes, once.
class LayerGacha final : public BaseLayerMain,
                         public PopupDelegate,
                         public engine::TableViewDataSource,
                         public engine::TableViewDelegate,
                         public KRTTableViewDelegate {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::TitleAndNavigation;
    static LayerGacha* createWithParentScene(Navigator* scene) {
        return engine::makeWith<LayerGacha>(&LayerGacha::initWithParentScene, scene);
    }

    /// Shows another character's gachas, with a short change of the title bar.
    void selectOtherCharacterGacha(int characterId);
    bool getIsDidFinishSelectOtherCharacterGacha() const { return isSelectionFinished_; }

    void willAppear() override;
    void didAppear() override { table_->startEnterAnimation(); }

    int numberOfCellsInTableView(engine::TableView*) override { return static_cast<int>(shownGachas_.size()); }
    Size cellSizeForTable(engine::TableView*) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void didFinishTableViewEnterAnimation(KRTTableView*) override;
    void popupRemoved(Popup*) override { rarePopup_ = nullptr; }

private:
    bool initWithParentScene(Navigator* scene);
    void setTitleWithCharacterID(int characterId);
    void showGachaRareItemPopup(const GachaModel& gacha);
    void didFinishTableViewAnimation();
    void unlockGachaAnimation(engine::Node* cell);

    WeakPtr<KRTTableView> table_;
    /// Taken once: a later answer does not change what the screen shows.
    GachaDataManager::GachasByCharacter gachas_;
    int shownCharacter_ = 0;
    RefList<GachaModel> shownGachas_;
    std::vector<int> unseenGachas_;
    WeakPtr<Popup> rarePopup_;
    bool isSelectionFinished_ = true;
};
