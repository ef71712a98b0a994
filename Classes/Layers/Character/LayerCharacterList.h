#pragma once

#include <array>

#include "Layers/Character/CharacterScreen.h"

class CharacterUnit;
class TouchableSprite;
namespace engine {
class ScrollView;
}

/// Everyone who may become the player's partner, on a strip that scrolls sideways.
class LayerCharacterList final : public CharacterScreen {
public:
    /// The id of the character on whom the details screen opens.
    static inline int selectedIdx = 0;

    static LayerCharacterList* createWithParentScene(SceneMain* scene) {
        return engine::makeWith<LayerCharacterList>(&LayerCharacterList::initWithParentScene, scene);
    }

    LayerCharacterList() : CharacterScreen(UserConfig::TutorialFirstAccessType::CharacterList, 390) {}
    bool initWithParentScene(SceneMain* scene);
    void didFinishTransitionLayerAnimation(bool incoming) override;

private:
    void drawCharacterScrollView();
    void drawArrows();
    TouchableSprite* drawArrow(const char* image, float x, float outerX, std::function<void()> tap);

    void didTouchBeginArrowBtn();
    void setArrowsPaused(bool isPaused);
    void didTapLeftArrowBtn();
    void didTapRightArrowBtn();
    /// Scrolls a screen's width in `direction`, or the `room` that is left if that is less.
    void scrollPage(int direction, float room);

    void onCharacterClickEnd(CharacterUnit* unit);
    void runReplaceLayer();

    engine::ScrollView* scrollView_ = nullptr;
    std::array<TouchableSprite*, 2> arrows_{};
    /// How far the right arrow takes the strip to reach.
    float scrollWidth_ = 0;
};
