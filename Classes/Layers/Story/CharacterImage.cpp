/*
 * Shows a story character and plays its entrance or exit. Each call for a new scene rebuilds the
 * body and expression, picks an action for the effect, and runs it at once or after a delay.
 * deleteDelayAndRunAction starts a waiting action, whether the timer or a caller gets there first.
 */
#include "Layers/Story/CharacterImage.h"

#include "Animations/GreyScaleSprite.h"
#include "Animations/SepiaSprite.h"
#include "BaseClasses/BaseSprite.h"
#include "engine/actions/Actions.h"

namespace act = engine::act;
using Effect = StoryCharacterModel::CharacterEffect;

namespace {
constexpr float kEffectSeconds = 0.4f;
constexpr char kDelayTimer[] = "delay";

engine::Action* putOn(BaseSprite* expression) {
    // The face is held weakly because the sprite may be replaced before the action runs.
    return act::call([face = WeakPtr<BaseSprite>(expression)] {
        if (face) face->setVisible(true);
    });
}
}  // namespace

BaseSprite* createStorySprite(const std::string& path, StorySceneModel::Shader shader) {
    switch (shader) {
        case StorySceneModel::Shader::GreyScale: return GreyScaleSprite::createSprite(path);
        case StorySceneModel::Shader::Sepia: return SepiaSprite::createSprite(path);
        // Chapters use the same file names, which is all that a sprite sheet is searched by.
        default: return BaseSprite::create(path, false);
    }
}

bool CharacterImage::init() {
    // The fades act on this node, so its opacity has to pass down to the body, and from there to
    // the expression.
    setCascadeOpacityEnabled(true);
    return true;
}

void CharacterImage::randerCharacterWithStoryCharacterModel(const StoryCharacterModel& model,
                                                            StorySceneModel::Shader shader, Size screen) {
    if (model.getEffect() == Effect::Hidden) return hide();
    setVisible(true);
    // A fade out in an earlier scene leaves the opacity at 0, which would keep the new figure
    // invisible.
    setOpacity(255);
    removeAllChildren();

    BaseSprite* body = createStorySprite(model.getMainImagePath(), shader);
    body->setCascadeOpacityEnabled(true);
    addChild(body);
    BaseSprite* expression = nullptr;
    if (!model.getSubImagePath().empty()) {
        expression = createStorySprite(model.getSubImagePath(), shader);
        expression->setAnchorPoint(anchor::kBottomLeft);
        body->addChild(expression);
    }

    // A figure that stays in place with a delay keeps its body and puts on its expression when the delay is over.
    const bool changesFace = model.getEffect() == Effect::Appear && expression && model.getEffectDelay() > 0;
    if (changesFace) expression->setVisible(false);
    // makeAnimation sets the starting pose at once, even with a delay, so a figure that is to
    // slide in waits beyond the edge.
    animation_ = changesFace ? putOn(expression) : makeAnimation(model.getEffect(), body->getContentSize(), screen);
    if (!animation_) return;
    isInDelay_ = model.getEffectDelay() > 0;
    if (isInDelay_) {
        scheduleOnce(kDelayTimer, model.getEffectDelay(), [this](float) { deleteDelayAndRunAction(); });
    } else {
        runAction(animation_);
    }
}

void CharacterImage::deleteDelayAndRunAction() {
    unschedule(kDelayTimer);
    // Clearing the flag as it is read makes a second call do nothing, so the action starts only
    // once.
    if (std::exchange(isInDelay_, false)) runAction(animation_);
}

engine::Action* CharacterImage::makeAnimation(Effect effect, Size body, Size screen) {
    // The current position is taken as the standing place, so the caller must set it before the
    // scene is rendered.
    const Vec2 stand = getPosition();
    // Half a body beyond the edge puts a figure centred on this node just out of sight: with a
    // screen 640 wide and a body 200 wide, right is x = 740 and left is x = -100.
    const Vec2 right(screen.width + body.width / 2, stand.y), left(-body.width / 2, stand.y);
    const Vec2 top(stand.x, screen.height + body.height / 2), bottom(stand.x, -body.height / 2);
    switch (effect) {
        case Effect::FadeIn: setOpacity(0); return act::fadeIn(kEffectSeconds);
        case Effect::FadeOut: return act::fadeOut(kEffectSeconds);
        case Effect::SlideInRight: return makeSlideAnimation(right, stand);
        case Effect::SlideInLeft: return makeSlideAnimation(left, stand);
        case Effect::SlideInTop: return makeSlideAnimation(top, stand);
        case Effect::SlideInBottom: return makeSlideAnimation(bottom, stand);
        case Effect::SlideOutRight: return makeSlideAnimation(stand, right);
        case Effect::SlideOutLeft: return makeSlideAnimation(stand, left);
        case Effect::SlideOutTop: return makeSlideAnimation(stand, top);
        case Effect::SlideOutBottom: return makeSlideAnimation(stand, bottom);
        // Effects without movement, such as Appear, end here, and the figure simply stands.
        default: return nullptr;
    }
}

engine::Action* CharacterImage::makeSlideAnimation(Vec2 from, Vec2 to) {
    // Needed for both directions: a slide in jumps to its start outside the screen, while a slide
    // out starts from where the figure already stands.
    setPosition(from);
    return act::moveTo(kEffectSeconds, to);
}
