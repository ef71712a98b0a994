#pragma once

#include <string>
#include <vector>

#include "BaseClasses/BaseLayer.h"
#include "Layers/Shared/GuideBalloon.h"
#include "Layers/Shared/GuideSpotlight.h"
#include "Layers/Shared/TutorialDelegate.h"
#include "Models/Tutorial/TutorialModel.h"
#include "UtilClasses/UserConfig.h"

class BaseSprite;
class Navigator;
namespace engine {
class NinePatch;
class Touch;
}  // namespace engine

/// The guide that a screen lays over itself: a dark mask with a highlighted hole, a small character, a speech balloon
/// and an arrow. Each tap is a step; after the last it removes itself, so keep it in a `WeakPtr`.
///
///     auto* guide = TutorialBaseLayer::createWithType(type);
///     guide->setDelegate(this);
///     guide->setStepCount(2);
///     guide->speakAt({530, 300});
///     guide->setRectByNode(button);
///     guide->show(getParentScene());
class TutorialBaseLayer final : public BaseLayer {
public:
    /// Where the arrow points.
    enum class arrowType { UpLeft = 0, DownLeft = 1, UpRight = 2, DownRight = 3 };
    /// The side of the balloon on which the speaker stands.
    enum class balloonType { Left = 0, Right = 1 };

    /// Over popups, under loading overlays.
    static constexpr int kZOrder = 9999;

    static TutorialBaseLayer* createEmpty() { return engine::make<TutorialBaseLayer>(); }
    /// With the character and the texts of that guide.
    static TutorialBaseLayer* createWithType(UserConfig::TutorialFirstAccessType type);
    /// The pictures that a guide of that type shows as it opens, to decode ahead of it.
    static std::vector<std::string> picturesOf(UserConfig::TutorialFirstAccessType type);
    /// `picturesOf(type)` if the first visit that shows that guide is still due, so that a screen can have them
    /// decoded ahead; none otherwise.
    static std::vector<std::string> picturesOfDueGuide(UserConfig::TutorialFirstAccessType type);
    static TutorialBaseLayer* createWithChara(int charaId, Vec2 position);
    static TutorialBaseLayer* createWithStencil(Node* node);
    static TutorialBaseLayer* createWithStencilRect(const Rect& rect);
    /// A list's first-visit guide: that guide's character on the right of a screen of `screenSize`, its balloon to
    /// the left, and the list's row `row` lit with an arrow at it.
    static void showOverRow(UserConfig::TutorialFirstAccessType type, Navigator* over, TutorialDelegate* delegate,
                            Size screenSize, const Rect& row);
    /// A screen's first-visit guide of `steps` steps: that guide's character at `speaker`, its words in a balloon
    /// `balloonShift` points to the left, over the scene `over`. Null once the guide has been seen.
    static TutorialBaseLayer* startFirstVisit(UserConfig::TutorialFirstAccessType type, Navigator* over,
                                              TutorialDelegate* delegate, int steps, Vec2 speaker,
                                              float balloonShift = 255, float balloonWidth = 380);

    bool init() override;
    void onEnter() override;
    void onExit() override;

    /// Puts the overlay on the scene of the screen or popup that it lies over, `over`; on none if that is null. The
    /// back key does nothing while it is there.
    void show(Navigator* over, int zOrder = kZOrder);
    void setDelegate(TutorialDelegate* delegate) { delegate_ = delegate; }
    void setStepCount(int count) { stepCount_ = count; }
    /// Tells the delegate, then removes the overlay.
    void finished();

    // The mask and its hole. Rectangles are in the current screen's coordinates.
    void makeMaskLayerTransparent(bool isTransparent) { spotlight_.makeTransparent(isTransparent); }
    /// A rectangular hole in a flashing frame.
    void setStencilRect(const Rect& rect);
    void setRectByNode(Node* node) { setStencilRect(makeAbsoluteRect(node)); }
    void setStencilRectByNodeOriginAndSize(Node* node, Size size);
    /// A round hole.
    void setStencil(Node* node);
    Rect getEffectRect() const { return effectRect_; }
    /// Only a tap inside the effect rectangle finishes the overlay then, and that tap also reaches the screen.
    void setForceTouchInEffectiveRect(bool isForced) { isForceTouch_ = isForced; }
    /// False lets every touch through.
    void changeTouchFlage(bool takesTouches) { takesTouches_ = takesTouches; }
    Node* getStencilNode() const { return stencilNode_; }
    void setStencilNode(Node* node) { stencilNode_ = node; }

    void setCharacter(int charaId);
    void setCharacterPosition(Vec2 position);
    void displayCharacter(bool isShown);
    BaseSprite* getCharacter() const { return character_; }

    /// Also shows the arrow.
    void setArrowType(arrowType type);
    void setArrowPosition(Vec2 position);
    void displayArrow(bool isShown);
    void playArrowAnimation(bool isPlaying);
    /// Turns, places and starts the arrow in one.
    void pointArrow(arrowType type, Vec2 position);

    /// Types `text` into a balloon centred on `position`. `extra` appears under the text once that is complete.
    void showBalloonAndLabel(balloonType type, Vec2 position, float width, const std::string& text,
                             Node* extra = nullptr);
    /// The same with the guide's text of the current step.
    void showBalloonAndLabelByModel(balloonType type, Vec2 position, float width, Node* extra = nullptr);
    /// The usual arrangement: the character at `position`, the current step's text in a balloon to its left.
    void speakAt(Vec2 position, Node* extra = nullptr);
    /// The guide's text that was read last.
    const std::string& getInterduction() const { return introduction_; }
    void changeLabel(const std::string& text) { balloon_.changeText(text); }
    void setBallonPoint(Vec2 position) { balloon_.moveTo(position); }
    void hideBalloon() { balloon_.hide(); }
    engine::NinePatch* getBalloon() const { return balloon_.getPicture(); }

    TutorialModel* getModel() const { return model_; }
    void setModel(TutorialModel* model) { model_ = model; }

private:
    bool onTouchBegan(const engine::Touch& touch);
    void onTouchEnd();
    Rect makeAbsoluteRect(Node* node) const;
    void readIntroduction();

    GuideSpotlight spotlight_;
    GuideBalloon balloon_;
    BaseSprite* character_ = nullptr;
    BaseSprite* arrow_ = nullptr;
    RefPtr<Node> stencilNode_;
    RefPtr<TutorialModel> model_;
    WeakPtr<TutorialDelegate> delegate_;

    std::string introduction_;
    Rect effectRect_;
    arrowType arrowType_ = arrowType::UpLeft;
    int stepCount_ = 1;
    int step_ = 1;
    bool isLastStepTapped_ = false;
    bool takesTouches_ = true;
    bool isForceTouch_ = false;
};
