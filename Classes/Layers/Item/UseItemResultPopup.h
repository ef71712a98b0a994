#pragma once

#include "BaseClasses/Popup.h"
#include "Layers/Item/ItemUse.h"
#include "Layers/Item/PurchaseItemPopupType.h"
#include "Models/Item/UseItemPopupDelegate.h"

/// Tells what the use of an item has done, and leads on to where the gain can be spent.
class UseItemResultPopup final : public Popup {
public:
    /// `buyMoreType` is what the second button of a mini game's stamina result offers.
    UseItemResultPopup(ItemUse use, UseItemPopupDelegate* delegate, PurchaseItemPopupType buyMoreType)
        : use_(std::move(use)), useDelegate_(delegate), buyMoreType_(buyMoreType) {}

    bool init() override;

private:
    template <class Layout>
    bool build(VariantList placeholders);
    VariantList describeChange() const;
    bool makeDidUseNormalItemPopup();
    bool makeDidUseStaminaRecoveryItemFromMiniGamePopup();
    bool makeDidUseFavorableItemPopup();
    void setButtonImage(const std::string& name);
    void didTapUseCompleteFirstBtn();

    ItemUse use_;
    WeakPtr<UseItemPopupDelegate> useDelegate_;
    PurchaseItemPopupType buyMoreType_;
};
