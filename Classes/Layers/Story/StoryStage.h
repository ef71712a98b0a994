#pragma once

#include <set>

#include "Models/Story/StorySceneModel.h"
#include "UtilClasses/ProductionManager/SoundIds.h"
#include "engine/scene/Layer.h"

class CharacterImage;
class StoryModelManager;
class SSEffect;

/// Everything of a scene but its words: background, characters, effects and sound. Particles, a keyframe effect, a
/// cut-in, the music and a repeating sound last until a later scene changes them; the rest lasts one scene. A sound
/// that repeats until it is stopped ends with the stage at the latest.
class StoryStage final : public engine::Layer {
public:
    /// The music of a stage that `remembersMusic` is kept for a later resume of its ticket.
    static StoryStage* create(Size size, bool remembersMusic) { return engine::make<StoryStage>(size, remembersMusic); }
    StoryStage(Size size, bool remembersMusic);

    void showScene(const StorySceneModel& scene);
    /// The pictures of the particles and the keyframe effect that the scene starts, for decoding ahead.
    static std::vector<std::string> effectPictures(const StorySceneModel& scene);
    /// What those scenes of the ticket show, their effects' pictures included, for decoding before they begin.
    static std::vector<std::string> picturesOfScenes(const StoryModelManager& story, const std::vector<int>& sceneIds);
    /// What a tap may show next, for decoding while the current scene is read: the next scenes' pictures, and the
    /// answers' buttons of a scene that ends in a choice.
    static std::vector<std::string> picturesAhead(const StoryModelManager& story);
    /// Starts the effect of every character that still waits for its delay.
    void skipCharacterDelays();
    /// What the scenes shown so far have left playing, or `sound::kNone`.
    int getMusic() const { return music_; }
    void onExit() override;

private:
    void addBackGroundBase();
    void cleanPreviousEffect();
    void showBackground(const StorySceneModel& scene);
    void showCharacters(const StorySceneModel& scene);
    void showEffects(const StorySceneModel& scene);
    void changeKeyframeEffect(const StorySceneModel& scene);
    void changeMusic(const StorySceneModel& scene);
    void setMusic(int soundId);
    void changeSoundEffect(const StorySceneModel& scene);

    WeakPtr<SSEffect> ssEffect_;
    bool remembersMusic_;
    int music_ = sound::kNone;
    /// The sounds started to repeat until stopped, and not stopped yet.
    std::set<int> repeatingSounds_;
};
