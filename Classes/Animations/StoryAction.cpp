/*
 * Carries out the visual commands of a story scene on the nodes of the story layer. Backgrounds,
 * characters and overlays are reached by fixed tags, so the effects keep no pointers to them
 * between calls. Cut-ins are the exception: they are remembered by picture path in a registry of
 * weak pointers, which lets a later command hide or slide out what an earlier one showed.
 * Particles come from one table that serves both for adding them and for listing their pictures.
 */
#include "Animations/StoryAction.h"

#include <cmath>
#include <map>

#include "BaseClasses/BaseSprite.h"
#include "Models/Story/StorySceneModel.h"
#include "UtilClasses/Print.h"
#include "engine/actions/Actions.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/LayerGradient.h"

using namespace engine::act;
using engine::Node;

namespace {

using BGEffectType = StoryAction::BGEffectType;
using CutInType = StoryAction::CutInType;
using ParticleType = StoryAction::ParticleType;

// Shared by the fades and the cut-in slides, so a picture that slides out is fully clear just as
// it has moved its whole way.
constexpr float kFadeSeconds = 0.4f;
// Out of 255, so the scene below still shows through at a little over a third.
constexpr int kDarknessOpacity = 160;
constexpr Color3B kBrownBase{107, 74, 43};

// One row for each particle system. A type with two rows gets two systems at once, and the second
// row needs the second tag so that removeParticle can find both.
struct Particle {
    ParticleType type;
    const char* file;
    /// As a fraction of the layer.
    Vec2 place;
    int tag = StoryAction::kParticleTag;
};

constexpr Particle kParticles[] = {
    {ParticleType::Snow, "story/particle/particle_snow.plist", anchor::kTop},
    {ParticleType::Rain, "story/particle/particle_rain.plist", anchor::kTop},
    {ParticleType::Sparkle, "story/particle/particle_kira.plist", anchor::kMiddle},
    {ParticleType::Stars, "story/particle/particle_hoshi.plist", anchor::kMiddle},
    {ParticleType::Petals, "story/particle/particle_hana.plist", anchor::kTop},
    {ParticleType::Hearts, "story/particle/heart_kirakira1.plist", anchor::kMiddle},
    {ParticleType::Hearts, "story/particle/heart_kirakira2.plist", anchor::kMiddle, StoryAction::kSecondParticleTag},
    {ParticleType::Sunlight, "story/particle/taiyo1.plist", anchor::kTopLeft},
    {ParticleType::Sunlight, "story/particle/taiyo2.plist", anchor::kTopLeft, StoryAction::kSecondParticleTag},
};

/// False for an unknown type.
bool applyEffect(Node* picture, BGEffectType type) {
    // Each fade first sets the opacity it starts from, so the result does not depend on what an
    // earlier effect left behind. The switch has no default: a number outside the enum, as scene
    // data might hold, falls through to the false below.
    switch (type) {
        case BGEffectType::Show:
        case BGEffectType::Hide:
            picture->setVisible(type == BGEffectType::Show);
            picture->setOpacity(type == BGEffectType::Show ? 255 : 0);
            return true;
        case BGEffectType::FadeIn:
            picture->setOpacity(0);
            picture->runAction(fadeIn(kFadeSeconds));
            return true;
        case BGEffectType::FadeOut:
            picture->setOpacity(255);
            picture->runAction(fadeOut(kFadeSeconds));
            return true;
    }
    return false;
}

/// The cut-in last shown with each path. It lives as long as the story layer shows it.
WeakPtr<Node>& registeredCutIn(const std::string& path) {
    // Looking up an unknown path adds an empty entry, so callers get a null pointer to test or a
    // slot to fill. An entry turns null by itself once its node is gone.
    static std::map<std::string, WeakPtr<Node>> registry;
    return registry[path];
}

/// Slides go by the node's size cut to whole points.
Vec2 wholeSize(const Node* node) {
    return {std::trunc(node->getContentSize().width), std::trunc(node->getContentSize().height)};
}

/// One node's width or height towards the side where a sliding cut-in starts or ends.
Vec2 sideOf(CutInType type, const Node* node) {
    // For a node 640.5 wide and 960 high, InFromRight gives (640, 0) and OutDownwards gives (0,
    // -960). The default stands for the two downward types, so only sliding types may be passed
    // in.
    const auto [width, height] = wholeSize(node);
    switch (type) {
        case CutInType::InFromRight:
        case CutInType::OutToRight: return {width, 0};
        case CutInType::InFromLeft:
        case CutInType::OutToLeft: return {-width, 0};
        case CutInType::InFromAbove:
        case CutInType::OutUpwards: return {0, height};
        default: return {0, -height};
    }
}

Node* addCutIn(Node* node, const std::string& path) {
    Node* picture = BaseSprite::create(path, true);
    // An empty node stands in for a picture that cannot be made, so that the callers can position
    // and animate the result without a check.
    if (!picture) picture = Node::create();
    picture->setAnchorPoint(anchor::kMiddle);
    picture->setPosition(node->getContentSize().center());
    node->addChild(picture, StoryAction::kCutInZ);
    registeredCutIn(path) = picture;
    return picture;
}

}  // namespace

void StoryAction::effectBG(Node* layer, BGEffectType type) {
    Node* background = layer->getChildByTag(kBackgroundTag);
    // A missing background is passed over silently; the log is for an unknown type only.
    if (background && !applyEffect(background, type)) LOG("BG Effect が間違いです %d", static_cast<int>(type));
}

void StoryAction::effectChara(Node* layer, CharaEffectType type) {
    for (int tag = kFirstCharacterTag; tag <= kLastCharacterTag; ++tag) {
        const Node* slot = layer->getChildByTag(tag);
        if (!slot) continue;
        // The effect goes to the pictures inside the slot, and the slot node itself keeps its
        // opacity and visibility.
        for (Node* picture : slot->getChildren()) {
            if (!applyEffect(picture, type)) LOG("charaEffect が間違いです");
        }
    }
}

void StoryAction::changeBGBaseColor(Node* layer, int red, int green, int blue) {
    Node* base = layer->getChildByTag(kBackgroundBaseTag);
    if (!base) {
        LOG("背景Baseがいません");
        return;
    }
    base->setColor({red, green, blue});
}

void StoryAction::changeBGBaseColor(Node* layer, BGBaseColor color) {
    Node* base = layer->getChildByTag(kBackgroundBaseTag);
    if (!base) return;
    // Every known colour returns from its case, so the log below is reached only by an unknown
    // value.
    switch (color) {
        case BGBaseColor::White: return base->setColor(engine::color::kWhite);
        case BGBaseColor::Black: return base->setColor(engine::color::kBlack);
        case BGBaseColor::Brown: return base->setColor(kBrownBase);
    }
    LOG("色が間違いです");
}

void StoryAction::shake(Node* layer) {
    constexpr float kStep = 0.05f;
    // Two rounds of four steps take 0.4 seconds. The angles are absolute, so the layer always ends
    // at 0, whatever its rotation was before.
    layer->runAction(
        repeat(sequence({rotateTo(kStep, 2), rotateTo(kStep, 0), rotateTo(kStep, -2), rotateTo(kStep, 0)}), 2));
}

void StoryAction::bounce(Node* layer) {
    constexpr float kSwell = 1.3f;
    // The scales are relative and multiply to 1, so the layer returns to the scale it had.
    layer->runAction(sequence({scaleBy(0.13f, kSwell), scaleBy(0.1f, 1 / kSwell)}));
}

void StoryAction::flash(Node* layer) {
    constexpr float kStep = 0.1f;
    Node* white = engine::LayerColor::create(engine::color::kWhite);
    layer->addChild(white, kFlashZ, kFlashTag);
    // Two rounds of 0.3 seconds. The white layer is not removed at the end; it stays, faded out,
    // under kFlashTag until it is cleared.
    white->runAction(repeat(sequence({fadeIn(kStep), delay(kStep), fadeOut(kStep)}), 2));
}

void StoryAction::whiteness_mask(Node* layer) {
    Node* mask = BaseSprite::create(StorySceneModel::kMemoryMask, true);
    if (!mask) return;
    const Size size = layer->getContentSize();
    const Size picture = mask->getContentSize();
    mask->setPosition(size.center());
    // Width and height are stretched separately, so the mask covers the layer even if the
    // proportions differ: 320 by 480 on a layer of 640 by 960 gives 2 and 2. A picture without a
    // size is left alone, as it would mean dividing by zero.
    if (picture != Size()) mask->setScale(size.width / picture.width, size.height / picture.height);
    layer->addChild(mask, kFilterZ, kWhitenessTag);
}

void StoryAction::whiteness(Node* layer) {
    Node* mask = Node::create();
    for (const Vec2 corner : {anchor::kBottomLeft, anchor::kTopLeft, anchor::kTopRight, anchor::kBottomRight}) {
        // The direction is the corner moved from the range 0 to 1 into -1 to 1: the bottom left
        // (0, 0) becomes (-1, -1). As that corner is the one placed on the middle of the layer,
        // each gradient runs towards the middle.
        Node* quarter = engine::LayerGradient::create(engine::color::kWhite, {}, corner * 2 - Vec2(1, 1));
        quarter->setContentSize(layer->getContentSize() / 2);
        // The anchor point has to count for the position here, or the four quarters would not meet
        // with their corners in the middle.
        quarter->setIgnoreAnchorPointForPosition(false);
        quarter->setAnchorPoint(corner);
        quarter->setPosition(layer->getContentSize().center());
        mask->addChild(quarter);
    }
    layer->addChild(mask, kFilterZ, kWhitenessTag);
}

void StoryAction::darkness(Node* layer) {
    layer->addChild(engine::LayerColor::create({engine::color::kBlack, kDarknessOpacity}), kFilterZ, kDarknessTag);
}

void StoryAction::addParticle(Node* layer, ParticleType type) {
    const Size size = layer->getContentSize();
    for (const Particle& particle : kParticles) {
        // Rows of other types and systems that cannot be made are skipped alike, so one missing
        // file does not keep the second system of a pair away.
        Node* system = particle.type == type ? engine::ParticleSystem::create(particle.file) : nullptr;
        if (!system) continue;
        system->setPosition(size.width * particle.place.x, size.height * particle.place.y);
        layer->addChild(system, kParticleZ, particle.tag);
    }
}

std::vector<std::string> StoryAction::picturesOf(ParticleType type) {
    std::vector<std::string> pictures;
    for (const Particle& particle : kParticles) {
        // Goes through the same rows as addParticle, so the list follows the table. A picture used
        // by two rows of the type is listed twice.
        if (particle.type != type) continue;
        if (std::string picture = engine::ParticleDefinition::pictureOf(particle.file); !picture.empty())
            pictures.push_back(std::move(picture));
    }
    return pictures;
}

void StoryAction::removeParticle(Node* layer) {
    // The type shown is not remembered, so both tags are cleared each time.
    for (const int tag : {kParticleTag, kSecondParticleTag}) {
        layer->removeChild(layer->getChildByTag<engine::ParticleSystem>(tag));
    }
}

void StoryAction::cutIn(Node* node, CutInType type, const std::string& path) {
    // Read before the switch, because addCutIn overwrites the entry for this path.
    Node* shown = registeredCutIn(path);
    switch (type) {
        case CutInType::Show: addCutIn(node, path); break;
        case CutInType::FadeIn: applyEffect(addCutIn(node, path), BGEffectType::FadeIn); break;
        case CutInType::InFromRight:
        case CutInType::InFromLeft:
        case CutInType::InFromAbove:
        case CutInType::InFromBelow: {
            Node* picture = addCutIn(node, path);
            const Vec2 size = wholeSize(node);
            // Rising from below, the picture keeps to a whole point across.
            const float middle =
                type == CutInType::InFromBelow ? static_cast<float>(static_cast<int>(size.x) / 2) : size.x / 2;
            // On a node of 640 by 960, InFromRight starts at (960, 480) and moves by (-640, 0) to
            // the middle at (320, 480).
            picture->setPosition(Vec2(middle, size.y / 2) + sideOf(type, node));
            picture->runAction(moveBy(kFadeSeconds, -sideOf(type, node)));
            break;
        }
        case CutInType::Hide:
            if (!shown) {
                LOG("JSON の「CutInを非表示」が間違いです");
                return;
            }
            shown->removeFromParent();
            break;
        case CutInType::FadeOut:
            if (shown) shown->runAction(sequence({fadeOut(kFadeSeconds), removeSelf()}));
            break;
        case CutInType::OutToRight:
        case CutInType::OutToLeft:
        case CutInType::OutUpwards:
        case CutInType::OutDownwards:
            if (!shown) break;
            shown->runAction(moveBy(kFadeSeconds, sideOf(type, node)));
            // Runs beside the move above: 0.4 seconds of fading and a further 0.2 of waiting, so
            // the picture is removed only after its slide has ended.
            shown->runAction(sequence({fadeOut(kFadeSeconds), delay(0.2f), removeSelf()}));
            break;
    }
}

void StoryAction::removeAllGreyoutSprites(Node* node) {
    node->removeChildByTag(kGreyoutTag);
    for (int tag = kFirstCharacterTag; tag <= kLastCharacterTag; ++tag) node->removeChildByTag(tag);
}

void StoryAction::favorableUP_scrolling(int firstPercent, int secondPercent, Node* first, Node* second) {
    for (const auto& [bar, percent] : {std::pair{first, firstPercent}, std::pair{second, secondPercent}}) {
        bar->setScale(0, 1);
        // The float divisor matters: 45 gives 0.45, where whole numbers would give 0. The
        // percentage is not limited here, so 120 would stretch the bar past its full length.
        bar->runAction(easeOut(scaleTo(1, percent / 100.0f, 1), 2));
    }
}
