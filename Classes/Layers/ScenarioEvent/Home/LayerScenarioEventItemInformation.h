#pragma once

#include "BaseClasses/PopupDelegate.h"
#include "Models/Item/UseItemPopupDelegate.h"
#include "Models/ScenarioEvent/ScenarioEventCommonModel.h"
#include "engine/scene/Layer.h"
#include "layouts/event/home.h"

class ItemInformationEarlyClear;
class Navigator;
class NinePatchTouchableSprite;
class ScenarioEventItemInformation;

/// Hears of an item bought or used from the panel's pages.
class LayerScenarioEventItemInformationDelegate {
public:
    virtual void itemInformationDidUseItem(int /*itemId*/) {}

protected:
    ~LayerScenarioEventItemInformationDelegate() = default;
};

/// A panel of its page's size that advertises an event's items, a page each, turning by itself when it has more than
/// two: the support sets it recommends, its special rewards, and the early-clear rewards with their countdown. A page
/// is made when it comes near, from what the stores hold then; the early-clear page, which counts down, is made at
/// once. `ItemInformationPageList` says which pages it shows, `ItemInformationPages` how they look, and
/// `ItemInformationEarlyClear` holds the early-clear rewards; the panel binds the pages' buttons and follows the popups
/// that they open.
class LayerScenarioEventItemInformation final : public engine::Layer,
                                                public PopupDelegate,
                                                public UseItemPopupDelegate {
public:
    /// Where the panel is shown.
    enum class HostType { Entry = 0, MyPage = 1, MiniGame = 2 };
    enum class ItemInformationType { Recommend = 0, Special = 1 };
    enum class DisplayType { Plain = 0, WithChangeButton = 1 };
    enum class TitleType { None = 0, Plate1 = 1, Plate2 = 2 };
    enum class EarlyClearButtonType { Gold = 0, Silver = 1 };
    /// What a tap on an early-clear reward leads to.
    enum class EarlyClearButtonTransitionType { None = 0, ItemList = 1, PresentBox = 2 };

    static constexpr int kPageViewTag = 1001;
    static constexpr int kPageTag = 1002;
    static constexpr int kPlateTag = 1003;
    static constexpr Size kSize = layout::scenario_event::InformationPage::kSize;

    ~LayerScenarioEventItemInformation() override;

    /// The special pages of an appeal, for the entry screens. `scene` is the navigator of the screen that shows the
    /// panel, which its rewards' and mini game's buttons change.
    static LayerScenarioEventItemInformation* createWithScenarioEventID(int eventId, TitleType title, int appealId,
                                                                        Navigator* scene);
    /// One side of the flip node, with the button that turns it over.
    static LayerScenarioEventItemInformation* createWithScenarioEventID(int eventId, HostType host,
                                                                        ItemInformationType type,
                                                                        ScenarioEventItemInformation* flipNode,
                                                                        Navigator* scene);
    static LayerScenarioEventItemInformation* createWithScenarioEventID(int eventId, HostType host,
                                                                        ItemInformationType type, TitleType title,
                                                                        Navigator* scene);

    bool initWithScenarioEventID(int eventId, HostType host, ItemInformationType type, DisplayType display,
                                 TitleType title, ScenarioEventItemInformation* flipNode, int appealId,
                                 Navigator* scene);

    void setDelegate(LayerScenarioEventItemInformationDelegate* delegate) { delegate_ = delegate; }
    LayerScenarioEventItemInformationDelegate* getDelegate() const { return delegate_; }

    /// Opens the support-set popup of that set, unless it is bought or unknown; only a recommending panel does.
    void showPurchaseCombinedSaleItemPopupByCombinedSaleSetID(int setId);

    void popupWillRemove(Popup* popup) override;
    void didTapMiniGameButton() override;

private:
    /// Hands a reward's tap to the panel.
    friend class ItemInformationEarlyClear;
    /// Which popup the pushed button opened.
    enum class PendingPopup { None = 0, Use = 1, Purchase = 2, Details = 3 };
    static constexpr char kCountdownTimer[] = "earlyClear";
    struct Page {
        std::function<engine::Node*()> make;
        std::string title;
    };

    std::vector<Page> getPages();
    engine::Node* getRecommendItemContent(int itemId, const std::string& discount);
    engine::Node* getEventShopItemContent(int shopId);
    engine::Node* getSpecialItemContent(const std::string& picture);
    std::optional<Page> getEarlyClearItemContent();
    void initPageView(std::vector<Page> pages, TitleType title);
    void initChangeInformationButton();

    void onPushItemDetailButton(NinePatchTouchableSprite* button);
    void onPushPurchaseButton(NinePatchTouchableSprite* button);
    void onPushEarlyClearItemButton(EarlyClearButtonType type, EarlyClearButtonTransitionType transition);
    void openCombinedSalePopup(int itemId);
    void updateOnPushedPurchaseButton();
    void updateOnPushedItemDetailButton();
    void updateEarlyClearLimitTime(float seconds);

    LayerScenarioEventItemInformationDelegate* delegate_ = nullptr;
    RefPtr<ScenarioEventCommonModel> commonModel_;
    WeakPtr<Navigator> scene_;
    int eventId_ = -1;
    HostType host_ = HostType::Entry;
    ItemInformationType type_ = ItemInformationType::Recommend;
    ScenarioEventItemInformation* flipNode_ = nullptr;
    int appealId_ = -1;
    /// The early-clear rewards, on the event home's special panel only.
    std::unique_ptr<ItemInformationEarlyClear> earlyClear_;
    PendingPopup pending_ = PendingPopup::None;
    WeakPtr<NinePatchTouchableSprite> pushedButton_;
};
