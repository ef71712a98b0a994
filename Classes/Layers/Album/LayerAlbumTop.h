#pragma once

#include "BaseClasses/PagingArrows.h"
#include "Layers/Shared/TutorialDelegate.h"
#include "ScreenKit/BaseLayerMain.h"
#include "engine/ui/ScrollView.h"

/// The album's shelf: a book for each character who has one, and the way into it.
class LayerAlbumTop final : public BaseLayerMain, public TutorialDelegate, public engine::ScrollViewDelegate {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::All;
    static LayerAlbumTop* createWithParentScene(Navigator* scene) {
        return engine::makeWith<LayerAlbumTop>(&LayerAlbumTop::initWithParentScene, scene);
    }

    bool initWithParentScene(Navigator* scene);
    /// Marks the books that hold something unread.
    void updateNew();

    void transitionLayerAnimationWillStart(bool incoming) override;
    void didFinishTransitionLayer(bool incoming) override;
    void onPushTitleBarBackButton(Ref*) override { popLayer(true, TransitionAnimationType::CrossCover); }
    void finishedTutorial() override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

private:
    void drawShelf();
    void showGuide();

    std::vector<int> bookOrder_;
    float stripWidth_ = 0;
    engine::ScrollView* scrollView_ = nullptr;
    PagingArrows arrows_;
};
