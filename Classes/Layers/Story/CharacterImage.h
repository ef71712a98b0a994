#pragma once

#include "Models/Story/StorySceneModel.h"
#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

class BaseSprite;

/// A picture of the story, in the scene's colour treatment.
BaseSprite* createStorySprite(const std::string& path, StorySceneModel::Shader shader);

/// One character of a scene: the body with its expression laid over it, and the way it enters or leaves.
class CharacterImage final : public engine::Node {
public:
    static CharacterImage* create() { return engine::make<CharacterImage>(); }
    bool init() override;

    /// Slides start or end beyond the edges of `screen`.
    void randerCharacterWithStoryCharacterModel(const StoryCharacterModel& model, StorySceneModel::Shader shader,
                                                Size screen);
    void hide() { setVisible(false); }

    /// The effect still waits for its delay.
    bool isInDelay() const { return isInDelay_; }
    void deleteDelayAndRunAction();

private:
    /// Puts the holder in the effect's starting pose. Null for an effect without movement.
    engine::Action* makeAnimation(StoryCharacterModel::CharacterEffect effect, Size body, Size screen);
    engine::Action* makeSlideAnimation(Vec2 from, Vec2 to);

    RefPtr<engine::Action> animation_;
    bool isInDelay_ = false;
};
