#pragma once

#include <array>

#include "Layers/Shell/BaseLayerMain.h"
#include "Layers/Tutorial/TutorialDelegate.h"
#include "engine/ui/ScrollView.h"

class TouchableSprite;

/// The album's shelf: a book for each character who has one, and the way into it.
class LayerAlbumTop final : public BaseLayerMain, public TutorialDelegate, public engine::ScrollViewDelegate {
public:
    static LayerAlbumTop* createWithParentScene(SceneMain* scene) {
        return engine::makeWith<LayerAlbumTop>(&LayerAlbumTop::initWithParentScene, scene);
    }

    bool initWithParentScene(SceneMain* scene);
    /// Marks the books that hold something unread.
    void updateNew();

    void transitionLayerAnimationWillStart(bool incoming) override;
    void didFinishTransitionLayer(bool incoming) override;
    void onPushTitleBarBackButton(Ref*) override { popLayer(true, TransitionAnimationType::CrossCover); }
    void finishedTutorial() override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

private:
    void drawShelf();
    TouchableSprite* drawArrow(const char* image, float x, float outerX, std::function<void()> tap);
    void setArrowsPaused(bool isPaused);
    void didArrowBtnTouchCancel() { setArrowsPaused(false); }
    /// Scrolls a page towards `direction` (1 left, -1 right), or only the `room` left when that is less.
    void scrollPage(int direction, float room);
    void showGuide();

    std::vector<int> bookOrder_;
    float stripWidth_ = 0;
    engine::ScrollView* scrollView_ = nullptr;
    std::array<TouchableSprite*, 2> arrows_{};
};
