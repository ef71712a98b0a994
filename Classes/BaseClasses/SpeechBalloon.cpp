/*
 * Builds balloons, panels and mini characters from pictures. A balloon grows from its text: the
 * label is laid out first, its size and the padding give the panel, and the tail and label are
 * then placed on that. The prefetch lists share the path helpers with the builders.
 */
#include "BaseClasses/SpeechBalloon.h"

#include "UtilClasses/FontUtils.h"
#include "engine/scene/NinePatch.h"
#include "engine/text/Label.h"

using engine::Node;

namespace {

constexpr float kTailOverlap = 13;

std::string balloonImage(const char* name) {
    return engine::format("common/nine_patch/nine_patch_background/balloon/nine_patch_background_balloon_frame_%s.png",
                          name);
}

std::string tipImage(speech_balloon::Tail tail) {
    return balloonImage(tail == speech_balloon::Tail::Left ? "arrow_1_left" : "arrow_1_right");
}

}  // namespace

Node* speech_balloon::makeBalloon(const std::string& serif, int fontSize, int wrapWidth, Size padding, Tail tail) {
    auto* label = engine::make<engine::Label>();
    label->setTTFConfig(FontUtils::getConfig(fontSize, FontUtils::FontType::Bold));
    label->setWidth(wrapWidth);
    label->setString(serif);
    label->setTextColor(FontUtils::getFontColor(FontUtils::FontColor::DarkBrown));

    // Read only after the font, wrap width and text are set, as they decide it. A text of 180 by
    // 40 with a padding of 40 by 30 gives 220 by 70.
    const Size size = label->getContentSize() + padding;
    Node* balloon = makePanel(balloonImage("round_25_1"), size);
    const bool isLeft = tail == Tail::Left;
    auto* tip = BaseSprite::create(tipImage(tail), true);
    // The tail is anchored at the side that faces the panel. On a panel 200 wide, a left tail ends
    // at x = 13 and a right one starts at 187.
    tip->setAnchorPoint(isLeft ? anchor::kRight : anchor::kLeft);
    tip->setPosition(isLeft ? kTailOverlap : size.width - kTailOverlap, size.height / 2);
    balloon->addChild(tip);
    label->setPosition(size.center());
    balloon->addChild(label);
    return balloon;
}

Node* speech_balloon::makePanel(const std::string& image, Size size) {
    Node* panel = engine::NinePatch::create(image);
    // A plain node still lets a balloon hold its tail and label.
    if (!panel) panel = Node::create();
    panel->setContentSize(size);
    return panel;
}

BaseSprite* speech_balloon::makeCharacter(int characterId, bool isWhole) {
    auto* character = BaseSprite::create(characterPicture(characterId, isWhole));
    character->setAnchorPoint(anchor::kBottomLeft);
    return character;
}

// A picture added to the balloon needs an entry here too.
std::vector<std::string> speech_balloon::balloonPictures(Tail tail) {
    return {balloonImage("round_25_1"), tipImage(tail)};
}

std::string speech_balloon::characterPicture(int characterId, bool isWhole) {
    return engine::format("chara/thumbnail/minichara/character_minichara_%s%d.png", isWhole ? "" : "upper_",
                          characterId);
}
