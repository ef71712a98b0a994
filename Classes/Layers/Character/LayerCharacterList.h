#pragma once

#include "BaseClasses/PagingArrows.h"
#include "Layers/Character/CharacterScreen.h"

class CharacterUnit;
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

    /// What the list shows as it opens, its units' pictures included, for decoding them while it is on its way.
    static std::vector<std::string> picturesAtOpen();

    LayerCharacterList() : CharacterScreen(UserConfig::TutorialFirstAccessType::CharacterList, 390) {}
    bool initWithParentScene(SceneMain* scene);
    void didFinishTransitionLayerAnimation(bool incoming) override;

private:
    void drawCharacterScrollView();

    void onCharacterClickEnd(CharacterUnit* unit);
    void runReplaceLayer();

    engine::ScrollView* scrollView_ = nullptr;
    PagingArrows arrows_;
};
