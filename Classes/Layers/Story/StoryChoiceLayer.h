#pragma once

#include "Models/Story/StorySceneModel.h"
#include "engine/scene/LayerColor.h"

namespace engine {
class MenuItem;
}

/// The answers of a scene. A tapped answer rises to the top while the others leave, and the player confirms it.
class StoryChoiceLayer final : public engine::LayerColor {
public:
    /// Positions count from 1.
    using Callback = std::function<void(int position, int nextSceneId)>;

    static StoryChoiceLayer* create(Size size, const RefList<ChoiceModel>& choices, Callback confirmed) {
        return engine::make<StoryChoiceLayer>(size, choices, std::move(confirmed));
    }
    StoryChoiceLayer(Size size, const RefList<ChoiceModel>& choices, Callback confirmed);

    /// Brings every answer back to its place, to be chosen again.
    void choiceDeclined();

private:
    engine::MenuItem* makeButton(const ChoiceModel& choice, int position);
    /// The place that the answers count down from, one row (its height) a step.
    Rect rows() const;
    Vec2 placeOf(int position) const;
    void onChoiceClicked(int position, int nextSceneId);
    void askToConfirm(int position, int nextSceneId);

    Callback confirmed_;
    std::vector<engine::MenuItem*> buttons_;
};
