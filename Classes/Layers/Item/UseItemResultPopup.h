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
    /// The pictures of the popup for `use`, for decoding while the use is on its way.
    static std::vector<std::string> picturesOf(const ItemUse& use);
    /// The picture of the button that it ends with, when that is not its layout's own; empty if none.
    static std::string buttonPicture(const ItemUse& use);
    /// Where the button of a used story ticket leads: on with the story, which the story's flow, a level above the
    /// item popups, does. The shell installs it.
    static void setReadOnStory(std::function<void()> readOn);

private:
    template <class Layout>
    bool build(VariantList placeholders);
    VariantList describeChange() const;
    bool makeDidUseNormalItemPopup();
    bool makeDidUseStaminaRecoveryItemFromMiniGamePopup();
    bool makeDidUseFavorableItemPopup();
    void setButtonImage(const std::string& path);
    void didTapUseCompleteFirstBtn();

    ItemUse use_;
    WeakPtr<UseItemPopupDelegate> useDelegate_;
    PurchaseItemPopupType buyMoreType_;
};
