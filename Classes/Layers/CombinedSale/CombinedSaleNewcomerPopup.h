#pragma once

#include "BaseClasses/Popup.h"
#include "Models/CombinedSale/CombinedSaleItemModel.h"
#include "Models/CombinedSale/CombinedSaleNewcomerInfoModel.h"

/// Offers the newcomer set. It does not close itself on a tap.
class CombinedSaleNewcomerPopup final : public Popup {
public:
    using Callback = std::function<void()>;

    /// Null when the masters lack the offer's sale or set.
    static CombinedSaleNewcomerPopup* create(const CombinedSaleNewcomerInfoModel* offer) {
        return engine::makeWith<CombinedSaleNewcomerPopup>(&CombinedSaleNewcomerPopup::initWithOffer, offer);
    }

    CombinedSaleItemModel* getSet() const { return set_; }
    void setBannerTouchEndCallback(Callback callback) { listen(banner_, std::move(callback)); }
    void setGetNowTouchEndCallback(Callback callback) { listen(button_, std::move(callback)); }
    /// Runs when the popup has closed without a tap on either.
    void onDeclined(const Ref* owner, Callback callback);

private:
    bool initWithOffer(const CombinedSaleNewcomerInfoModel* offer);
    void listen(KRTButton* button, Callback callback);

    RefPtr<CombinedSaleItemModel> set_;
    KRTButton* banner_ = nullptr;
    KRTButton* button_ = nullptr;
    std::shared_ptr<bool> isTapped_ = std::make_shared<bool>(false);
};
