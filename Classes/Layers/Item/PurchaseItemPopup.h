#pragma once

#include "BaseClasses/KRTTableView.h"
#include "BaseClasses/Popup.h"
#include "Layers/Item/PurchaseItemPopupType.h"
#include "Models/Item/PurchasedItemPopupDelegate.h"
#include "Models/Item/UseItemPopupDelegate.h"
#include "Models/Shop/ShopDataManager.h"
#include "engine/render/Texture.h"

/// The list of what is on sale for one purpose. A row's button opens the choice of a quantity.
class PurchaseItemPopup final : public Popup, public engine::TableViewDataSource {
public:
    /// By this tag a finished purchase finds the list in the scene, to close it.
    static constexpr int kTag = 200;

    static PurchaseItemPopup* createWithType(PurchaseItemPopupType type, UseItemPopupDelegate* useDelegate = nullptr,
                                             PurchasedItemPopupDelegate* purchasedDelegate = nullptr) {
        return engine::makeWith<PurchaseItemPopup>(&PurchaseItemPopup::initWithType, type, useDelegate,
                                                   purchasedDelegate);
    }
    /// What is on sale now.
    static ShopDataManager::Entries getCatalogue(PurchaseItemPopupType type);
    /// What the player calls the items of a type.
    static std::string getKindName(PurchaseItemPopupType type);

    bool initWithType(PurchaseItemPopupType type, UseItemPopupDelegate* useDelegate,
                      PurchasedItemPopupDelegate* purchasedDelegate);

    int numberOfCellsInTableView(engine::TableView*) override { return static_cast<int>(entries_.size()); }
    Size cellSizeForTable(engine::TableView*) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

private:
    void addQueenDegreeSwitch();
    void showChosenSwitch();
    void didTapChangeFavorableBtn(PurchaseItemPopupType type);
    void didTapPurchaseBtn(ShopItemBaseModel* item);

    PurchaseItemPopupType type_ = PurchaseItemPopupType::Other;
    WeakPtr<UseItemPopupDelegate> useDelegate_;
    WeakPtr<PurchasedItemPopupDelegate> purchasedDelegate_;
    /// Taken once, so that a sale which ends meanwhile does not move the rows.
    ShopDataManager::Entries entries_;
    RefPtr<Node> switch_;
    RefPtr<Node> window_;
    RefPtr<KRTTableView> table_;
    /// The other lists' thumbnails, decoded ahead and kept while the popup is open, so that a switch shows its rows
    /// without decoding them.
    std::vector<RefPtr<engine::Texture>> otherThumbnails_;
};
