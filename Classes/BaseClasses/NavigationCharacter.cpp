/*
 * Places a character to the right of a balloon and sizes the layer from the two, so both are made
 * and measured before either is placed.
 */
#include "BaseClasses/NavigationCharacter.h"

#include <algorithm>

#include "BaseClasses/SpeechBalloon.h"

using namespace speech_balloon;

namespace {

constexpr int kFontSize = 25;
constexpr int kWrapWidth = 350;
constexpr float kCharacterGap = 17;
constexpr float kExtraWidth = 35;
/// From the top of the character to the top of the balloon.
constexpr float kBalloonDrop = 80;

}  // namespace

NavigationCharacter* NavigationCharacter::createWithSerif(const std::string& serif, int characterId) {
    return engine::makeWith<NavigationCharacter>(&NavigationCharacter::initWithSerif, serif, characterId);
}

bool NavigationCharacter::initWithSerif(const std::string& serif, int characterId) {
    Node* balloon = makeBalloon(serif, kFontSize, kWrapWidth, {30, 30}, Tail::Right);
    Node* character = makeCharacter(characterId, true);
    const Size balloonSize = balloon->getContentSize();
    const Size characterSize = character->getContentSize();

    balloon->setAnchorPoint(anchor::kTopLeft);
    // Measured down from the character's height: with a character 400 high, the balloon's top edge
    // lies at 320.
    balloon->setPosition(0, characterSize.height - kBalloonDrop);
    addChild(balloon);
    character->setPosition(balloonSize.width + kCharacterGap, 0);
    addChild(character);

    // The width counts 35 beside the two parts although the character is placed 17 past the
    // balloon, which leaves 18 over.
    setContentSize(
        {balloonSize.width + kExtraWidth + characterSize.width, std::max(characterSize.height, balloonSize.height)});
    setIgnoreAnchorPointForPosition(false);
    return true;
}
