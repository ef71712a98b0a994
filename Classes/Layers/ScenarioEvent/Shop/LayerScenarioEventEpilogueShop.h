#pragma once

#include "Layers/ScenarioEvent/BaseLayerScenarioEvent.h"
#include "Layers/ScenarioEvent/Shop/PopupScenarioEventEpilogue.h"
#include "Models/ScenarioEvent/ScenarioEventEpilogueItemModel.h"

class ScenarioEventEpilogueModel;

/// The event's epilogue shop: its partners, three to a page, each of whom opens the purchase of his epilogue. During
/// the main sale a partner whose epilogue still brings a letter wears a badge with the time left for it.
class LayerScenarioEventEpilogueShop final : public BaseLayerScenarioEvent, public PopupScenarioEventEpilogueDelegate {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::NavigationOnly;
    /// Outside both sales, the second sale, and the main one.
    enum PeriodType { kNoSale = 0, kExtraSale = 1, kMainSale = 2 };

    static LayerScenarioEventEpilogueShop* createWithArguments(VariantMap arguments, Navigator* scene) {
        return engine::makeWith<LayerScenarioEventEpilogueShop>(&LayerScenarioEventEpilogueShop::initWithArguments,
                                                                std::move(arguments), scene);
    }

    void transitionLayerAnimationWillStart(bool incoming) override;
    /// The bought partner's badge goes at once.
    void finishPurchaseEpilogue() override;
    void replaceLayerToLayerTypeRoomTop() override;
    PopupScenarioEventEpilogue* getEpiloguePopup() const { return epiloguePopup_; }
    void setEpiloguePopup(PopupScenarioEventEpilogue* popup) { epiloguePopup_ = popup; }

    int getPeriodType() const;
    static int periodTypeOf(const ScenarioEventEpilogueModel* epilogues, int now);
    /// Whether a partner wears the letter's badge.
    static bool hasLetterBadge(int periodType, const ScenarioEventEpilogueItemModel& item);
    /// The pictures of that event that the shop shows whatever its answers (its layouts name the rest), to be decoded
    /// while they come.
    static std::vector<std::string> eventPictures(const ScenarioEventCommonModel& event);

private:
    bool initWithArguments(VariantMap arguments, Navigator* scene);
    void getScenarioEventEpilogueShop();
    void initWithView();
    /// What the view shows, to be decoded before it is built.
    std::vector<std::string> pictures() const;
    void addPartnerPages(engine::Node* panel, int periodType);
    engine::Node* letterBadge(const ScenarioEventEpilogueItemModel& item, engine::Node* button);
    void addNotice(engine::Node* panel, int periodType);
    void didTapPartner(const ScenarioEventEpilogueItemModel* item, engine::Node* badge);

    /// The purchase of the partner tapped last.
    RefPtr<PopupScenarioEventEpilogue> epiloguePopup_;
    RefList<ScenarioEventEpilogueItemModel> epilogueItems_;
    WeakPtr<engine::Node> rememberedBadge_;
    bool isFirstShow_ = true;
};
