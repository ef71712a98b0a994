#pragma once

#include "Layers/ScenarioEvent/BaseLayerScenarioEvent.h"
#include "Layers/ScenarioEvent/GetEntryBonusPopups.h"
#include "Layers/Shared/TutorialDelegate.h"

#include "Models/ScenarioEvent/ScenarioEventTopModel.h"

/// Where a player who has entered an event chooses its partner for the first time. On the first arrival it plays the
/// event's entry story, then shows the gifts for entering and a guide, each once for the event. Under the partners it
/// shows the event's special rewards.
class LayerScenarioEventEntryCharacterSelect final : public BaseLayerScenarioEvent,
                                                     public TutorialDelegate,
                                                     public GetEntryBonusPopupsDelegate {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::NavigationOnly;
    ~LayerScenarioEventEntryCharacterSelect() override;

    static LayerScenarioEventEntryCharacterSelect* createWithArguments(const VariantMap& arguments, Navigator* scene) {
        return engine::makeWith<LayerScenarioEventEntryCharacterSelect>(
            &LayerScenarioEventEntryCharacterSelect::initWithArguments, arguments, scene);
    }

    void transitionLayerAnimationWillStart(bool incoming) override;
    void didFinishTransitionLayerAnimation(bool incoming) override;
    void GetEntryBonusPopupsDidFinishShowAllPopups() override;
    void finishedTutorial() override;

    ScenarioEventTopModel* getTopModel() const { return topModel_; }
    void setTopModel(ScenarioEventTopModel* model) { topModel_ = model; }
    GetEntryBonusPopups* getGetEntryBonusPopups() const { return bonusPopups_; }
    void setGetEntryBonusPopups(GetEntryBonusPopups* popups) { bonusPopups_ = popups; }

private:
    bool initWithArguments(VariantMap arguments, Navigator* scene);
    void initCharacterSelect(engine::Node* layout);
    /// The pages of the event's special rewards, under the partners.
    void initItemInformation(engine::Node* layout);
    /// Opens the entry story unless it was offered before or there is none; false when it was not opened.
    bool openEntryStory();
    void showGetEntryBonusPopups();
    void showTutorial();
    void onPushHelpButton();
    void onPushItemListButton();

    RefPtr<ScenarioEventTopModel> topModel_;
    bool isFirstArrival = true;
    bool isEntryStoryDone = false;
    RefPtr<GetEntryBonusPopups> bonusPopups_;
};
