#pragma once

#include <optional>

#include "BaseClasses/NumberInput.h"
#include "BaseClasses/Popup.h"
#include "Layers/Item/ItemUse.h"
#include "Models/Item/UseItemPopupDelegate.h"

class FavorableStatusBar;
class RequestError;

/// What the two popups that use an item share: the picker, the preview of the outcome, the use button and its request.
class BaseUseItemPopup : public Popup, public NumberInputDelegate {
public:
    void setUseItemDelegate(UseItemPopupDelegate* delegate) { useDelegate_ = delegate; }

    void onPushNumberInputButton(NumberInput* input, NumberInputButtonType) override;
    void onExit() override;

protected:
    /// Starts afresh with this item, and takes away what was built for the one before.
    const ItemUse& beginUse(UseItemPopupType type, ItemModel* item);
    /// Builds the layout of the item that `beginUse` took.
    void addSheet(const std::string& path, VariantList placeholders);
    const ItemUse& getUse() const { return *use_; }
    UseItemPopupDelegate* getUseItemDelegate() const { return useDelegate_; }
    void showCampaignPage() const;

    /// The server has accepted the use, the delegate knows, and the popup is closing.
    virtual void showResult() = 0;
    /// True when the popup has told the player itself, so that no retry is offered.
    virtual bool explainRefusal(const RequestError&) { return false; }

private:
    void addEventLimits();
    void updatePreview();
    void endPreview();
    void didTapUseButton();
    void didUseItem();

    std::optional<ItemUse> use_;
    WeakPtr<UseItemPopupDelegate> useDelegate_;
    RefPtr<Node> sheet_;
    RefPtr<FavorableStatusBar> gauge_;
    /// The gauge shows the player record, so the record holds the previewed love meanwhile.
    bool isPreviewingLove_ = false;
};
