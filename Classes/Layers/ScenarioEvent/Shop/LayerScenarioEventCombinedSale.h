#pragma once

#include "BaseClasses/PopupDelegate.h"
#include "Layers/ScenarioEvent/BaseLayerScenarioEvent.h"
#include "Models/CombinedSale/CombinedSaleModel.h"

class BaseLabel;

/// The event's limited support sets: the sets of one sale, six to a page, each of which opens the offer of its set. A
/// bought set stays in its place, greyed and marked.
class LayerScenarioEventCombinedSale final : public BaseLayerScenarioEvent, public PopupDelegate {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::NavigationOnly;
    static constexpr int kPagesTag = 101;

    static LayerScenarioEventCombinedSale* createWithArguments(VariantMap arguments, Navigator* scene) {
        return engine::makeWith<LayerScenarioEventCombinedSale>(&LayerScenarioEventCombinedSale::initWithArguments,
                                                                std::move(arguments), scene);
    }

    void transitionLayerAnimationWillStart(bool incoming) override;
    /// A purchase in the offer redraws the grid.
    void popupWillRemove(Popup* popup) override;

    /// The sets shown, in the master's order: all but those out of sale.
    RefList<CombinedSaleItemModel> getCombinedSaleList() const { return shownSets_; }
    void setCombinedSaleList(RefList<CombinedSaleItemModel> sets) { shownSets_ = std::move(sets); }

    /// The pictures of that event that the sale shows whatever its answers (its layouts name the rest), to be decoded
    /// while they come.
    static std::vector<std::string> eventPictures(const ScenarioEventCommonModel& event);
    /// Those and what its sets show once the answers are in: the cards, their badges and the sets' icons, decoded
    /// before the grid is built.
    std::vector<std::string> pictures() const;
    /// The sets of a sale that the grid shows; none for a sale that is not known.
    static RefList<CombinedSaleItemModel> shownSetsOf(const CombinedSaleModel* sale);
    /// Where a set's cell stands on its page, by its place on the page, for a grid of one or two rows.
    static Vec2 cellPosition(int place, bool twoRows, Size pageSize);

    void onTouchedThumbnail(int index);

private:
    bool initWithArguments(VariantMap arguments, Navigator* scene);
    void getScenarioEventShopCombinedSale();
    void initWithView();
    void getCombinedInfo();
    void genPageView();

    std::string purchasedImagePath_;
    RefList<CombinedSaleItemModel> shownSets_;
    CombinedSaleModel* combinedSale_ = nullptr;
    int combinedSaleId_ = -1;
    BaseLabel* descriptionLabel_ = nullptr;
    bool isFirstShow_ = true;
};
