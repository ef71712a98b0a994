#pragma once

#include "BaseClasses/PopupDelegate.h"
#include "Layers/Gates/EleganceGate.h"
#include "Layers/Shared/TutorialDelegate.h"
#include "Models/Item/UseItemPopupDelegate.h"

class TutorialBaseLayer;

/// The elegance check of a player who falls short: items or training make up the difference.
class LayerParaCheck final : public EleganceGate,
                             public PopupDelegate,
                             public UseItemPopupDelegate,
                             public TutorialDelegate {
public:
    static constexpr Frame kCommonFrame = Frame::StatusAndNavigation;
    static LayerParaCheck* createWithArguments(VariantMap arguments, Navigator* scene) {
        return build<LayerParaCheck>(std::move(arguments), scene);
    }

    bool initWithArguments(VariantMap arguments, Navigator* scene);
    void didAppear() override;

    /// An item may have been used: checks the elegance again.
    void popupRemoved(Popup*) override;
    void didFinishConfirmUseItem(ItemLv, ItemLv2) override { popupRemoved(nullptr); }
    void goNextStep(int step) override;
    void finishedTutorial() override;

private:
    void refresh();
    void didTapUseItemBtn();
    /// The speaker's offset is from the middle of the screen, the arrow's from the middle of the highlight.
    /// The guide at the spot `standing` of `layout::gates::EleganceGuide`, its arrow at the spot `arrow`.
    void explain(int standing, int arrow);

    WeakPtr<Node> panel_;
    WeakPtr<TutorialBaseLayer> tutorial_;
};
