#pragma once

#include "BaseClasses/PopupDelegate.h"
#include "Layers/CombinedSale/CombinedSalePopup.h"
#include "Models/Gacha/EventGachaModel.h"
#include "Models/Item/PurchasedItemPopupDelegate.h"
#include "ScreenKit/BaseLayerMain.h"

class BaseLabel;
class BaseSprite;
class KRTButton;

/// What the top and the result of an event gacha share: the gacha's record, the plate with the line about the next
/// draw, the draw button with the medals held, the draw and its production, the popup for a shortage of medals, the
/// purchase of medals and the set sale that goes with the gacha. The record is read again whenever the screen comes
/// back, so that medals received meanwhile count at once.
class EventGachaScreen : public BaseLayerMain,
                         public PurchasedItemPopupDelegate,
                         public PopupDelegate,
                         public CombinedSalePopupDelegate {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::NavigationOnly;
    ~EventGachaScreen() override;

    void willAppear() override { refreshMedalCount(); }
    void showPurchaedItemPopup() override { refreshMedalCount(); }
    void didTapEventGachaButton() override;
    void popupRemoved(Popup* popup) override;
    void combinedSalePopupClosed() override { setCombinedSalePopup(nullptr); }
    void combinedSaleDidPurchasePopupOnPushPresentboxButton() override { pushLayer(LayerType::Presentbox); }

    EventGachaModel* getEventGachaModel() const { return gacha_; }
    void setEventGachaModel(EventGachaModel* gacha) { gacha_ = gacha; }
    CombinedSalePopup* getCombinedSalePopup() const { return sale_; }
    void setCombinedSalePopup(CombinedSalePopup* popup) { sale_ = popup; }

    /// The end of the gacha's period, as "12/31(木) 23:59まで"; empty when it has none.
    static std::string titleText(const EventGachaModel& gacha);
    /// A picture that the gacha's master names.
    static std::string recordPath(const std::string& name);

protected:
    /// The shortage popup's tag and the place of its narrator, a spot of `layout::gacha::EventGachaParts`, set the
    /// two screens apart.
    bool initEventGachaScreen(VariantMap arguments, Navigator* scene, int shortageTag, int narratorSpot);
    int getGachaID() const { return gacha_->getGachaID(); }
    /// A sprite of the record's folder.
    static BaseSprite* recordSprite(const std::string& name);
    /// The gacha's label plate with the line about the next draw.
    BaseSprite* makePlate();
    /// The draw button with the medals held on it. It takes no touch once every piece is won, or while the server has
    /// not listed the gacha.
    KRTButton* makeDrawButton();
    static KRTButton* makeButton(const std::string& image, std::function<void()> action);
    /// The buttons that both screens show beneath the draw: to get medals, and to the set sale, added to the screen
    /// for its layout to place.
    struct MedalButtons {
        KRTButton* medal;
        KRTButton* sale;
    };
    MedalButtons placeMedalButtons();

    void didTapGachaBtn();
    void didTapMedalBtn();
    void showCombinedSalePopup();
    void showPurchaseGachaMedalPopup();

private:
    void playGacha(int gachaId, int playCount);
    /// Reads the record again and shows the medals held.
    void refreshMedalCount();

    RefPtr<EventGachaModel> gacha_;
    WeakPtr<BaseLabel> medalCount_;
    WeakPtr<Popup> shortagePopup_;
    RefPtr<CombinedSalePopup> sale_;
    int shortageTag_ = 0;
    int narratorSpot_ = 0;
    /// A draw is on its way: the button takes no second one.
    bool isDrawing_ = false;
};
