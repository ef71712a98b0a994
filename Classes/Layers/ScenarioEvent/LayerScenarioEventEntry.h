#pragma once

#include "Layers/ScenarioEvent/BaseLayerScenarioEvent.h"

#include "Models/ScenarioEvent/ScenarioEventTopModel.h"

/// The invitation to an event that the player has not entered: its title, period and introduction, and the button
/// that enters it, with a balloon that names the gift for entering and the pages of the event's special rewards.
class LayerScenarioEventEntry final : public BaseLayerScenarioEvent {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::NavigationOnly;
    ~LayerScenarioEventEntry() override;

    static LayerScenarioEventEntry* createWithArguments(const VariantMap& arguments, Navigator* scene) {
        return engine::makeWith<LayerScenarioEventEntry>(&LayerScenarioEventEntry::initWithArguments, arguments, scene);
    }

    /// What the balloon over the button says.
    static const char* appealText(bool isFirstDay) {
        return isFirstDay ? "今だけ限定クイーンコフレGET♪" : "参加してパウンドケーキGET♪";
    }

    ScenarioEventTopModel* getTopModel() const { return topModel_; }
    void setTopModel(ScenarioEventTopModel* model) { topModel_ = model; }

private:
    bool initWithArguments(VariantMap arguments, Navigator* scene);
    void initItemInformation(engine::Node* layout);
    void onPushEntryButton();
    void entry();
    void didEntry();

    RefPtr<ScenarioEventTopModel> topModel_;
};
