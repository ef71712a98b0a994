#pragma once

#include "BaseClasses/BaseLabel.h"
#include "engine/scene/LayerColor.h"

/// The gauge of the player's two love-point values: bar A grows left from the middle, bar B right, and the heart
/// between them shows the sum.
class FavorableStatusBar : public engine::LayerColor {
public:
    static FavorableStatusBar* create() { return engine::make<FavorableStatusBar>(); }

    bool init() override;

    /// Shows the values of the player record: at once, or counting to them a point at a time.
    void update(bool animated);
    using LayerColor::update;
    void addQueenLabel();
    /// Whether the inner heart grows with the sum.
    void setIsAllowHeartAnimate(bool isAllowed);

protected:
    /// Draws no colour of its own: a screen's fade-in lifts even a transparent layer to full opacity, which would
    /// show as a black box at the frame's rounded ends.
    void draw(engine::Renderer&, const engine::Transform&) override {}

private:
    /// One half of the gauge.
    struct Side {
        int shown = 0;
        RefPtr<Node> bar;
        /// The bar's rounded ends, at the middle and at the far end.
        RefPtr<Node> innerCap;
        RefPtr<Node> outerCap;
        RefPtr<BaseLabel> label;
    };

    static Side makeSide(Node* frame, bool isLeft);
    void addHeart(Node* frame);
    void animate();
    void updateLabel();
    void updateBar();

    Side a_;
    Side b_;
    RefPtr<BaseLabel> totalLabel_;
    RefPtr<Node> innerHeart_;
    bool isAllowHeartAnimate_ = false;
};
