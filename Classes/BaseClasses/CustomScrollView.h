#pragma once

#include "BaseClasses/Buttons/KRTButton.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ScrollView.h"

/// A scroll view that can shade the edges beyond which more content lies and, when horizontal, step by two arrows.
class CustomScrollView : public engine::Layer, public engine::ScrollViewDelegate {
public:
    enum class gradientType { None, Horizontal, Vertical };

    static CustomScrollView* create(Size viewSize, Size containerSize, Node* container, bool isHorizontal);

    using Layer::init;
    bool init(Size viewSize, Size containerSize, Node* container, bool isHorizontal);

    engine::ScrollView* getScrollowView() const { return scrollView_; }

    /// How far one arrow tap scrolls; the view's width by default.
    void setMoveDistance(float distance) { moveDistance_ = distance; }
    /// These count for the next `addArrow`.
    void setLeftArrowPosition(Vec2 position) { left_.position = position; }
    void setRightArrowPosition(Vec2 position) { right_.position = position; }
    /// These run when the arrow's scroll has finished.
    void setDidTapLeftArrowCallback(std::function<void()> callback) { left_.callback = std::move(callback); }
    void setDidTapRightArrowCallback(std::function<void()> callback) { right_.callback = std::move(callback); }

    void addArrow();
    void didTapLeftArrow();
    void didTapRightArrow();
    void checkArrowBtnAllowDisplay();

    void addGradient(gradientType type);
    void checkGradient();

    void scrollViewDidScroll(engine::ScrollView* view) override;

private:
    struct Arrow {
        RefPtr<KRTButton> button;
        /// (0, 0) is the default place.
        Vec2 position;
        std::function<void()> callback;
    };

    /// `direction` is +1 for the left arrow, which sways and moves the content to the right, and -1 for the other.
    void placeArrow(Arrow& arrow, const char* image, float defaultX, int direction);
    /// A last step shorter than `moveDistance_` takes the share of the usual time that it has of `fullStep`.
    void step(const Arrow& arrow, int direction, float remaining, float fullStep);
    /// How much content lies beyond the right and top edges.
    Vec2 hiddenBeyond() const;
    Node* placeGradient(float length, float rotation, Vec2 edge);

    RefPtr<engine::ScrollView> scrollView_;
    float moveDistance_ = 0;
    Size containerSize_;
    Arrow left_;
    Arrow right_;
    gradientType gradientMode_ = gradientType::None;
    /// On the left or bottom edge, and on the right or top edge.
    RefPtr<Node> minGradient_;
    RefPtr<Node> maxGradient_;
};
