#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
}

/// The visual effects of a story scene. Each finds its target on the story layer by tag and adds its overlay under a
/// tag, so that the story screen can clear it before the next scene; none checks whether it is already showing.
class StoryAction {
public:
    enum Tag {
        kGreyoutTag = 8888,
        kDarknessTag = 9997,
        kWhitenessTag = 9998,
        /// The three character slots are numbered from here.
        kFirstCharacterTag = 10001,
        kLastCharacterTag = 10003,
        kParticleTag = 10011,
        kSecondParticleTag = 10012,
        kFlashTag = 10022,
        kBackgroundBaseTag = 899001,
        kBackgroundTag = 899002,
    };
    enum ZOrder { kParticleZ = 35, kCutInZ = 60, kFilterZ = 70, kFlashZ = 77 };

    enum class BGEffectType { Show = 1, Hide, FadeIn, FadeOut };
    using CharaEffectType = BGEffectType;
    enum class BGBaseColor { White = 1, Black, Brown };
    enum class ParticleType { Snow = 1, Rain, Sparkle, Stars, Petals, Hearts, Sunlight };
    enum class CutInType {
        Show = 1,
        Hide,
        FadeIn,
        FadeOut,
        InFromRight,
        InFromLeft,
        InFromAbove,
        InFromBelow,
        OutToRight,
        OutToLeft,
        OutUpwards,
        OutDownwards,
    };

    StoryAction() = delete;

    static void effectBG(engine::Node* layer, BGEffectType type);
    /// Treats every picture of the three character slots like `effectBG`.
    static void effectChara(engine::Node* layer, CharaEffectType type);
    static void changeBGBaseColor(engine::Node* layer, int red, int green, int blue);
    static void changeBGBaseColor(engine::Node* layer, BGBaseColor color);

    static void shake(engine::Node* layer);
    static void bounce(engine::Node* layer);
    static void flash(engine::Node* layer);
    /// The white mask of a memory: as a picture, and drawn from gradients.
    static void whiteness_mask(engine::Node* layer);
    static void whiteness(engine::Node* layer);
    static void darkness(engine::Node* layer);

    static void addParticle(engine::Node* layer, ParticleType type);
    /// The pictures that those particles are drawn with.
    static std::vector<std::string> picturesOf(ParticleType type);
    static void removeParticle(engine::Node* layer);

    /// Shows a picture over the story, or hides the one last shown with that path.
    static void cutIn(engine::Node* node, CutInType type, const std::string& path);
    /// Removes the grey-out over the background, and the character slots with theirs.
    static void removeAllGreyoutSprites(engine::Node* node);
    /// Stretches two gauge bars from nothing to their percentages.
    static void favorableUP_scrolling(int firstPercent, int secondPercent, engine::Node* first, engine::Node* second);
};
