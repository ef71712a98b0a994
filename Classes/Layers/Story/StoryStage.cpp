/*
 * Turns a scene's model into what is seen and heard behind the words. `showScene` first clears
 * what belongs to the previous scene, then adds the new background and figures, changes the sound
 * and starts the effects. Nodes are found again through the tags of `StoryAction`, which its
 * effects work with too. Music, repeating sounds and the keyframe effect are remembered in fields,
 * because they may outlast a scene. The static functions show nothing; they list picture names so
 * that callers can decode them early.
 */
#include "Layers/Story/StoryStage.h"

#include "Models/Story/StoryModelManager.h"

#include "Animations/StoryAction.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/Story/CharacterImage.h"
#include "Layers/Story/StoryChoiceLayer.h"
#include "UtilClasses/Platform/Vibration.h"
#include "UtilClasses/Print.h"
#include "UtilClasses/ProductionManager/SSEffectManager.h"
#include "UtilClasses/ProductionManager/SoundManager.h"
#include "UtilClasses/StrUtils.h"
#include "UtilClasses/UserConfig.h"
#include "engine/scene/LayerColor.h"
#include "layouts/story/player.h"

namespace {

// Within the stage the base lies lowest, then the background, the figures and the keyframe effect.
// The gaps matter: figures add a small offset to `kCharacterZ` and must stay below
// `kKeyframeEffectZ`.
enum ZOrder { kBaseZ = 10, kBackgroundZ = 20, kCharacterZ = 40, kKeyframeEffectZ = 75 };
/// The base reaches past the screen, so that a shake shows no corner.
constexpr float kBaseScale = 1.2f;
constexpr int kRepeatUntilStopped = -1;

// Offset from the middle of the stage. At a width of 1000, the left figure gets -250 and the right
// one 250, which puts them at x = 250 and x = 750.
float standOffset(StoryCharacterModel::Position position, float width) {
    if (position == StoryCharacterModel::Position::Center) return 0;
    return position == StoryCharacterModel::Position::Left ? -width / 4 : width / 4;
}

}  // namespace

StoryStage::StoryStage(Size size, bool remembersMusic) : remembersMusic_(remembersMusic) {
    // The size has to be set first, because the base is made from `getContentSize()`.
    setContentSize(size);
    addBackGroundBase();
}

void StoryStage::addBackGroundBase() {
    const Size size = getContentSize();
    auto* base = engine::LayerColor::create(engine::color::kBlack, size.width, size.height);
    base->setScale(kBaseScale);
    addChild(base, kBaseZ, StoryAction::kBackgroundBaseTag);
}

// The order matters. Cleaning removes the background by its tag, so it has to come before the new
// one is added. Effects come last because the keyframe effect is placed by the new background's
// corner.
void StoryStage::showScene(const StorySceneModel& scene) {
    cleanPreviousEffect();
    showBackground(scene);
    showCharacters(scene);
    changeMusic(scene);
    changeSoundEffect(scene);
    showEffects(scene);
}

void StoryStage::cleanPreviousEffect() {
    // A shake or bounce stopped halfway could leave the stage tilted or scaled, so both are reset
    // after the actions stop.
    stopAllActions();
    setRotation(0);
    setScale(1);
    StoryAction::removeAllGreyoutSprites(this);
    // The base's tag is not in this list: it is added once in the constructor and serves all
    // scenes, which merely recolour it.
    for (const int tag :
         {StoryAction::kBackgroundTag, StoryAction::kDarknessTag, StoryAction::kWhitenessTag, StoryAction::kFlashTag}) {
        removeChildByTag(tag);
    }
}

void StoryStage::showBackground(const StorySceneModel& scene) {
    LOG("背景画像 = %s", scene.getBackgroundImg().c_str());
    // The old background is already gone, so a scene that names no picture shows the coloured
    // base.
    if (!scene.getBackgroundImg().empty()) {
        BaseSprite* background = createStorySprite(scene.getBackgroundImg(), scene.getShaderType());
        background->setPosition(getContentSize().center());
        addChild(background, kBackgroundZ, StoryAction::kBackgroundTag);
    }
    const std::string& hex = scene.getBgBaseColorString();
    // A scene without a colour sets black again, so the previous scene's colour does not carry
    // over.
    const Color3B base = hex.empty() ? engine::color::kBlack : StrUtils::converRGB(hex);
    StoryAction::changeBGBaseColor(this, base.r, base.g, base.b);
    // Zero means no effect.
    if (const int effect = scene.getBackgroundEffectType()) {
        StoryAction::effectBG(this, static_cast<StoryAction::BGEffectType>(effect));
    }
}

void StoryStage::showCharacters(const StorySceneModel& scene) {
    const Size size = getContentSize();
    for (const auto& [path, character] : scene.getCharacters()) {
        // Tag and depth both follow from the position's number. Number 1 gives
        // `kFirstCharacterTag` and depth 40, number 3 gives the tag two higher and depth 42.
        // `skipCharacterDelays` finds the figures by the same tags.
        const int tag = StoryAction::kFirstCharacterTag - 1 + static_cast<int>(character->getPositionType());
        // Whoever stood at this position makes way; figures at positions the scene does not name
        // are not touched here.
        removeChildByTag(tag);
        auto* holder = CharacterImage::create();
        holder->setPosition(size.center() + Vec2(standOffset(character->getPositionType(), size.width), 0));
        holder->randerCharacterWithStoryCharacterModel(*character, scene.getShaderType(), size);
        // Centre, left, right: where figures overlap, the order must not depend on their file names.
        addChild(holder, kCharacterZ + tag - StoryAction::kFirstCharacterTag, tag);
    }
}

// The music is noted through `setMusic` even when the story's sound is off, so `getMusic` and a
// later resume still know what the script asked for. Stopping does not depend on that setting. An
// effect type not listed here leaves both the music and the note as they are.
void StoryStage::changeMusic(const StorySceneModel& scene) {
    auto* sound = SoundManager::getInstance();
    const bool isOn = UserConfig::getInstance()->getStorySound();
    const int id = scene.getBgmID();
    switch (scene.getBgmEffectType()) {
        case StorySceneModel::BgmEffect::Play:
            if (isOn) sound->playBgm(id, scene.getBgmDelay());
            return setMusic(id);
        case StorySceneModel::BgmEffect::FadeIn:
            if (isOn) sound->fadeInBgm(id, scene.getBgmDelay());
            return setMusic(id);
        case StorySceneModel::BgmEffect::Stop: sound->stopBgm(); return setMusic(sound::kNone);
        case StorySceneModel::BgmEffect::FadeOut: sound->fadeOutBgm(); return setMusic(sound::kNone);
        default: return;
    }
}

void StoryStage::setMusic(int soundId) {
    music_ = soundId;
    // A stage that does not remember music must not overwrite the id stored for a ticket read
    // halfway.
    if (remembersMusic_) UserConfig::getInstance()->setStoryBgmID(soundId);
}

void StoryStage::changeSoundEffect(const StorySceneModel& scene) {
    auto* sound = SoundManager::getInstance();
    const int id = scene.getSeID();
    switch (scene.getSeEffectType()) {
        case StorySceneModel::SeEffect::Play: return sound->playEffect(id);
        // Erasing an id that is not in the set does nothing, so a stop may also name a sound that
        // was played once.
        case StorySceneModel::SeEffect::Stop: repeatingSounds_.erase(id); return sound->stopEffect(id);
        case StorySceneModel::SeEffect::Repeat:
            // Only repeating sounds are tracked. The set holds an id once however often the script
            // starts it, and one stop removes it.
            repeatingSounds_.insert(id);
            return sound->playEffect(id, kRepeatUntilStopped);
        default: return;
    }
}

// The exchange empties the set as it hands over the ids, so a second exit finds nothing left to
// stop.
void StoryStage::onExit() {
    // Rain that a ticket left falling would go on over the screens after the story.
    for (const int id : std::exchange(repeatingSounds_, {})) SoundManager::getInstance()->stopEffect(id);
    Layer::onExit();
}

void StoryStage::skipCharacterDelays() {
    for (int tag = StoryAction::kFirstCharacterTag; tag <= StoryAction::kLastCharacterTag; ++tag) {
        auto* holder = getChildByTag<CharacterImage>(tag);
        // A position may be empty, and a figure past its delay must not have its action started
        // again.
        if (holder && holder->isInDelay()) holder->deleteDelayAndRunAction();
    }
}

void StoryStage::showEffects(const StorySceneModel& scene) {
    // These checks are independent, so one scene may combine a filter, a shake, particles, a
    // cut-in and a flash.
    if (scene.getFilterType() == StorySceneModel::Filter::Memory) StoryAction::whiteness_mask(this);
    if (scene.getFilterType() == StorySceneModel::Filter::Darkness) StoryAction::darkness(this);
    if (scene.getShakeType() == StorySceneModel::Shake::Shake) StoryAction::shake(this);
    if (scene.getShakeType() == StorySceneModel::Shake::Bounce) StoryAction::bounce(this);

    // Keep leaves the running particles alone, stop only removes them, and any other id replaces
    // them. The old ones go first, so two kinds do not pile up.
    if (const int particle = scene.getParticalID(); particle != StorySceneModel::kKeepEffect) {
        StoryAction::removeParticle(this);
        if (particle != StorySceneModel::kStopEffect) {
            StoryAction::addParticle(this, static_cast<StoryAction::ParticleType>(particle));
        }
    }
    changeKeyframeEffect(scene);
    if (!scene.getCutInFileID().empty()) {
        StoryAction::cutIn(this, static_cast<StoryAction::CutInType>(scene.getCutInEffectType()),
                           scene.getCutInFileID());
    }
    if (scene.getIsRunFlash()) StoryAction::flash(this);
    // The script asks for the vibration, but the player's setting has the last word.
    if (scene.getIsRunVibration() && UserConfig::getInstance()->getVibrationFlag()) Vibration::vibrate();
}

std::vector<std::string> StoryStage::effectPictures(const StorySceneModel& scene) {
    // Keep and stop are markers in the same field as real ids, so they have to be ruled out before
    // pictures are looked up.
    const auto starts = [](int id) { return id != StorySceneModel::kKeepEffect && id != StorySceneModel::kStopEffect; };
    std::vector<std::string> pictures;
    if (starts(scene.getParticalID()))
        pictures = StoryAction::picturesOf(static_cast<StoryAction::ParticleType>(scene.getParticalID()));
    if (starts(scene.getSpriteStudioID()))
        std::ranges::move(SSEffectManager::getInstance()->getPictures(scene.getSpriteStudioID()),
                          std::back_inserter(pictures));
    return pictures;
}

void StoryStage::changeKeyframeEffect(const StorySceneModel& scene) {
    const int id = scene.getSpriteStudioID();
    if (id == StorySceneModel::kKeepEffect) return;
    // The weak pointer becomes null once the effect has gone, so one that has already ended and
    // been released is not stopped again.
    if (ssEffect_) ssEffect_->stop();
    if (id == StorySceneModel::kStopEffect) return;

    SSEffect* effect = SSEffectManager::getInstance()->getEffect(id, false);
    ssEffect_ = effect;
    const Node* background = getChildByTag(StoryAction::kBackgroundTag);
    // The script's position counts from the background's lower left corner, which may lie off the
    // stage. With the corner at (-100, -50), a position of (300, 200) becomes (200, 150). Without
    // a background it counts from the stage's origin.
    const Vec2 corner = background ? background->getBoundingBox().origin : Vec2();
    effect->setPosition(corner + Vec2(scene.getSpriteStudioPositionX(), scene.getSpriteStudioPositionY()));
    // Left to itself, an effect that has ended would wait for a tap and keep every later one from the story.
    const auto remove = [effect] { effect->removeFromParent(); };
    effect->setStopCallback(remove);
    effect->setPlayEndCallback(remove);
    addChild(effect, kKeyframeEffectZ);
    // Started last, when its callbacks are set and it has its place in the stage.
    effect->play();
}

// Keeps the order of the ids and does not filter out repeats. An id without a scene model adds no
// effect pictures.
std::vector<std::string> StoryStage::picturesOfScenes(const StoryModelManager& story,
                                                      const std::vector<int>& sceneIds) {
    std::vector<std::string> pictures;
    for (const int id : sceneIds) {
        std::ranges::move(story.getScenePictures(id), std::back_inserter(pictures));
        if (const StorySceneModel* scene = story.getScene(id))
            std::ranges::move(effectPictures(*scene), std::back_inserter(pictures));
    }
    return pictures;
}

std::vector<std::string> StoryStage::picturesAhead(const StoryModelManager& story) {
    std::vector<std::string> pictures = picturesOfScenes(story, story.getNextSceneIDs());
    // The current scene may be null. Its answer buttons are listed only when it has choices, as
    // they appear after its text.
    if (const StorySceneModel* scene = story.getCurrentScene(); scene && !scene->getChoices().empty())
        std::ranges::move(UIGenerator::picturesNamedIn(layout::story::Choices::kPath), std::back_inserter(pictures));
    return pictures;
}
