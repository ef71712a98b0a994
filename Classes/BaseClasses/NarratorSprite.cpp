/*
 * Builds a character with a speech balloon at its right, either on a panel or bare. Both forms
 * make the balloon first, because its measured height decides that of the panel or the layer, and
 * then join the pair through one helper. That helper reads the character's place and the holder's
 * height, so these must be final before it is called.
 */
#include "BaseClasses/NarratorSprite.h"

#include <algorithm>

#include "BaseClasses/SpeechBalloon.h"

using namespace speech_balloon;
using engine::Node;

namespace {

constexpr char kPanelImage[] = "common/nine_patch/nine_patch_background/nine_patch_background_brown_3_round_25.png";
constexpr float kWidth = 500;
constexpr int kWrapWidth = 330;

/// Puts the balloon halfway up `holder`, reaching `overlap` points into the character's picture.
void addSpeaker(Node* holder, Node* character, Node* balloon, float overlap) {
    holder->addChild(character);
    balloon->setAnchorPoint(anchor::kLeft);
    // With the character's right edge at 180 and an overlap of 15, the balloon starts at x 165.
    balloon->setPosition(character->getBoundingBox().maxX() - overlap, holder->getContentSize().height / 2);
    holder->addChild(balloon);
}

}  // namespace

NarratorSprite* NarratorSprite::createWithSerif(const std::string& serif, int characterId) {
    return engine::makeWith<NarratorSprite>(&NarratorSprite::initWithSerif, serif, characterId);
}

NarratorSprite* NarratorSprite::createWithoutBackground(const std::string& serif, int characterId, int fontSize) {
    return engine::makeWith<NarratorSprite>(&NarratorSprite::initWithoutBackground, serif, characterId, fontSize);
}

std::vector<std::string> NarratorSprite::picturesOf(int characterId) {
    std::vector<std::string> paths = balloonPictures(Tail::Left);
    paths.push_back(kPanelImage);
    paths.push_back(characterPicture(characterId, false));
    return paths;
}

bool NarratorSprite::initWithSerif(const std::string& serif, int characterId) {
    constexpr Size kPadding{30, 30};
    constexpr float kShortTextHeight = 90, kShortPanelHeight = 174, kTallPanelHeight = 292, kPanelX = 10;
    Node* balloon = makeBalloon(serif, 20, kWrapWidth, kPadding, Tail::Left);
    // The text's own height, without the padding, picks the form: a balloon 120 high holds 90 of
    // text and still gets the panel of 174, while one of 121 gets the panel of 292 and the other
    // picture.
    const bool isLong = (balloon->getContentSize() - kPadding).height > kShortTextHeight;

    Node* panel = makePanel(kPanelImage, {kWidth, isLong ? kTallPanelHeight : kShortPanelHeight});
    panel->setAnchorPoint(anchor::kTop);
    panel->setPosition(kPanelX, 0);
    addChild(panel);

    Node* character = makeCharacter(characterId, isLong);
    character->setPosition(-10, 1);
    addSpeaker(panel, character, balloon, 15);
    setContentSize({kPanelX + kWidth, character->getContentSize().height});
    return true;
}

bool NarratorSprite::initWithoutBackground(const std::string& serif, int characterId, int fontSize) {
    constexpr float kLeastHeight = 185;
    Node* balloon = makeBalloon(serif, fontSize, kWrapWidth, {30, 50}, Tail::Left);
    // Set before addSpeaker, which centres the balloon by this height; a balloon taller than 185
    // stretches the layer.
    setContentSize({kWidth, std::max(kLeastHeight, balloon->getContentSize().height)});
    addSpeaker(this, makeCharacter(characterId, false), balloon, 5);
    setIgnoreAnchorPointForPosition(false);
    return true;
}
