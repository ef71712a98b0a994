#pragma once

#include "Layers/Shared/TutorialDelegate.h"
#include "ScreenKit/BaseLayerMain.h"

class TutorialBaseLayer;

/// The player's room: a menu of the closets, the item box, the album, the status, the profile book and the rankings.
class LayerRoomTop final : public BaseLayerMain, public TutorialDelegate {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::All;
    static LayerRoomTop* createWithParentScene(Navigator* scene);
    /// Its backdrop, and on a first visit the guide that opens as it arrives, for decoding them on the way.
    static std::vector<std::string> picturesAtOpen();
    bool initWithParentScene(Navigator* scene);

    void willAppear() override { setTitleBar("ルーム", false); }
    void transitionLayerAnimationWillStart(bool incoming) override;

    void goNextStep(int step) override;
    void finishedTutorial() override;

private:
    void initWithView();
    void showBalloon();

    Node* outlookButton_ = nullptr;
    WeakPtr<TutorialBaseLayer> guide_;
};
