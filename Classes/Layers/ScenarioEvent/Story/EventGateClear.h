#pragma once

#include "Layers/ScenarioEvent/BaseLayerScenarioEvent.h"
#include "Layers/ScenarioEvent/Story/EventRewardChain.h"

class SSEffect;

/// The celebration after one of the event's gates: an effect on a white screen, whose tap shows what the gate's
/// mission granted and then asks for the story's next ticket. Should that request be given up, the tap asks again.
class EventGateClear : public BaseLayerScenarioEvent {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::None;
    void onEnter() override;
    void didTapTapkBtn();

protected:
    bool initClear(VariantMap arguments, Navigator* scene);

private:
    void continueStory();

    WeakPtr<SSEffect> effect_;
    RefPtr<EventRewardChain> chain_;
};
