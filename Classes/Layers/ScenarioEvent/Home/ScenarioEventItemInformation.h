#pragma once

#include "Layers/ScenarioEvent/Home/LayerScenarioEventItemInformation.h"

/// The item information of the event's home: the recommended and the special panel, one at a time, turned over like
/// a card when a panel's button asks for the other.
class ScenarioEventItemInformation final : public engine::Layer {
public:
    using ItemInformationType = LayerScenarioEventItemInformation::ItemInformationType;

    /// `scene` is the navigator of the home screen that shows it.
    static ScenarioEventItemInformation* createWithScenarioEventID(int eventId, Navigator* scene) {
        return engine::makeWith<ScenarioEventItemInformation>(&ScenarioEventItemInformation::initWithScenarioEventID,
                                                              eventId, scene);
    }

    LayerScenarioEventItemInformation* getRecommendItemInformationLayer() const { return recommend_; }
    LayerScenarioEventItemInformation* getSpecialItemInformationLayer() const { return special_; }
    ItemInformationType getCurrent() const { return current_; }
    bool isAnimating() const { return animating_; }

    /// Turns to the panel of that type, unless it is on show or a turn is under way.
    void changeInformation(ItemInformationType type);
    /// The recommended panel opens it, whichever is on show.
    void showPurchaseCombinedSaleItemPopupByCombinedSaleSetID(int setId);

private:
    bool initWithScenarioEventID(int eventId, Navigator* scene);
    void changeInformationWithFlipAnimation(LayerScenarioEventItemInformation* from,
                                            LayerScenarioEventItemInformation* to);

    RefPtr<LayerScenarioEventItemInformation> recommend_;
    RefPtr<LayerScenarioEventItemInformation> special_;
    bool animating_ = false;
    ItemInformationType current_ = ItemInformationType::Recommend;
};
