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
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::TitleOnly;
    /// The id of the character on whom the details screen opens.
    static inline int selectedIdx = 0;

    static LayerCharacterList* createWithParentScene(Navigator* scene) {
        return engine::makeWith<LayerCharacterList>(&LayerCharacterList::initWithParentScene, scene);
    }

    LayerCharacterList();
    bool initWithParentScene(Navigator* scene);
    /// What the list shows as it opens, for decoding it while the list is on its way: its background, the frames and
    /// the units that stand on the screen at first, as far as the store knows them yet. The list decodes the others.
    static std::vector<std::string> picturesAtOpen();
    void didFinishTransitionLayerAnimation(bool incoming) override;

private:
    void drawCharacterScrollView();
    /// Dresses the units that are not dressed yet, one a frame, once their pictures are decoded.
    void dressInTurn(std::vector<CharacterUnit*> units, const std::vector<std::string>& pictures);

    void onCharacterClickEnd(CharacterUnit* unit);
    void runReplaceLayer();

    engine::ScrollView* scrollView_ = nullptr;
    PagingArrows arrows_;
};
