/*
 * Stages a character figure from freshly written pictures and steps the clock to see when its
 * expression becomes visible. stage() fills the model, shows the holder and gives it the figure;
 * body() and wearsExpression() then find the nodes by position, as the first child and that
 * child's first child, so a change in child order breaks them.
 */
#include <gmock/gmock.h>

#include "Layers/Story/CharacterImage.h"
#include "tests/support/EngineTest.h"

namespace {

using Effect = StoryCharacterModel::CharacterEffect;

class CharacterImageTest : public EngineTest {
protected:
    /// A figure of the given effect and delay, with an expression.
    CharacterImage* stage(Effect effect, float delay) {
        auto* character = engine::make<StoryCharacterModel>();
        character->setPositionType(StoryCharacterModel::Position::Center);
        character->setMainImagePath(writePicture("figure/body.png", 200, 400));
        character->setSubImagePath(writePicture("figure/smile.png", 200, 400));
        character->setEffect(effect);
        character->setEffectDelay(delay);
        auto* holder = show(CharacterImage::create(), {320, 480});
        holder->randerCharacterWithStoryCharacterModel(*character, StorySceneModel::Shader::None, {640, 960});
        return holder;
    }
    static const engine::Node* body(const CharacterImage* holder) { return holder->getChildren().front(); }
    static bool wearsExpression(const CharacterImage* holder) {
        return body(holder)->getChildren().front()->isVisible();
    }
};

TEST_F(CharacterImageTest, AFigureInPlaceChangesItsExpressionWhenItsDelayIsOver) {
    CharacterImage* waiting = stage(Effect::Appear, 1);
    // The two steps add up to 1.1 s against a delay of 1 s, so the checks fall on both sides of
    // its end.
    step(0.5);
    EXPECT_TRUE(waiting->isVisible());
    EXPECT_TRUE(body(waiting)->isVisible());
    EXPECT_FALSE(wearsExpression(waiting));
    EXPECT_TRUE(waiting->isInDelay());
    step(0.6);
    EXPECT_TRUE(wearsExpression(waiting));
    EXPECT_FALSE(waiting->isInDelay());

    // The end of the scene's text cuts the delay short.
    CharacterImage* cutShort = stage(Effect::Appear, 5);
    step(0.1);
    // Barely 0.1 s of the 5 s has passed, so the expression seen next must come from this call and
    // not from waiting.
    cutShort->deleteDelayAndRunAction();
    step();
    EXPECT_TRUE(wearsExpression(cutShort));
    EXPECT_FALSE(cutShort->isInDelay());

    EXPECT_TRUE(wearsExpression(stage(Effect::Appear, 0)));
}

}  // namespace
