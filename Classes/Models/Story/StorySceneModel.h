#pragma once

#include <map>

#include "Models/Story/ButtonModel.h"
#include "Models/Story/ChoiceModel.h"
#include "Models/Story/PopupModel.h"
#include "Models/Story/StoryCharacterModel.h"

/// One scene of a ticket's script. Pictures are full paths; "%NAME%" in the texts stands for the player.
class StorySceneModel final : public Ref {
public:
    /// By the path of the body picture.
    using CharacterMap = std::map<std::string, RefPtr<StoryCharacterModel>>;

    enum class PopupType { None = -1, PartnerChoice = 1 };
    enum class BgmEffect { Keep, Play, Stop, FadeIn, FadeOut };
    enum class SeEffect { None, Play, Stop, Repeat };
    enum class Filter { None, Memory, Darkness };
    enum class Shake { None, Shake, Bounce };
    enum class Shader { None, GreyScale, Sepia };

    /// The next scene id that ends the ticket.
    static constexpr int kEnd = -1;
    /// What whitens the edges of a scene that is a memory.
    static constexpr char kMemoryMask[] = "story/memory_white_mask_layer.png";
    static constexpr int kNoMission = -1;
    static constexpr int kNameRegistrationMission = 17;
    static constexpr int kDefaultAvatarsMission = 23;
    static constexpr int kKeepEffect = 0;
    static constexpr int kStopEffect = -1;

    void setDataFromMap(const std::string& folder, const VariantMap& entry);

    PROPERTY(int, SceneID);
    PROPERTY(int, NextSceneID);
    PROPERTY(std::string, Speaker);
    PROPERTY(std::string, StoryText);
    /// Empty when the scene names none.
    PROPERTY(std::string, BackgroundImg);
    PROPERTY(CharacterMap, Characters);
    PROPERTY(RefList<ChoiceModel>, Choices);
    REF_PROPERTY(ButtonModel, Button);
    REF_PROPERTY(PopupModel, Popup);
    PROPERTY(PopupType, PopupType, PopupType::None);
    PROPERTY(int, TutorialMissionID, kNoMission);
    PROPERTY(int, BgmID);
    PROPERTY(BgmEffect, BgmEffectType);
    /// In whole seconds.
    PROPERTY(int, BgmDelay);
    PROPERTY(int, SeID);
    PROPERTY(SeEffect, SeEffectType);
    PROPERTY(std::string, BgBaseColorString);
    PROPERTY(Filter, FilterType);
    PROPERTY(Shake, ShakeType);
    PROPERTY(Shader, ShaderType);
    /// A `StoryAction::BGEffectType`.
    PROPERTY(int, BackgroundEffectType);
    /// A `StoryAction::ParticleType`, `kKeepEffect` or `kStopEffect`.
    PROPERTY(int, ParticalID);
    /// An effect's id, `kKeepEffect` or `kStopEffect`.
    PROPERTY(int, SpriteStudioID);
    PROPERTY(float, SpriteStudioPositionX);
    PROPERTY(float, SpriteStudioPositionY);
    PROPERTY(std::string, CutInFileID);
    /// A `StoryAction::CutInType`.
    PROPERTY(int, CutInEffectType);
    PROPERTY(bool, IsRunFlash);
    PROPERTY(bool, IsRunVibration);
};
