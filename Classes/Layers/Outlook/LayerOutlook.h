#pragma once

#include "ScreenKit/BaseLayerMain.h"

class AutoTypingLayer;
class BaseLabel;
class ProgressCurrentIcon;

/// The butler's secret book: a map of the kingdom and its neighbours. A country or the heroine tells of itself,
/// page by page, in a window like the story's; anyone else opens their details.
class LayerOutlook final : public BaseLayerMain {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::TitleOnly;
    static LayerOutlook* createWithParentScene(Navigator* scene) {
        return engine::makeWith<LayerOutlook>(&LayerOutlook::initWithParentScene, scene);
    }

    bool initWithParentScene(Navigator* scene);

    void transitionLayerAnimationWillStart(bool incoming) override;
    void onPushTitleBarBackButton(Ref*) override { popLayer(true, TransitionAnimationType::CrossCover); }

private:
    engine::Node* drawMap();
    void drawTextWindow(engine::Node* map);
    void drawIcons(engine::Node* map);
    void countryBtnCallback(engine::Node* sender);
    void characterBtnCallback(engine::Node* sender);
    /// Starts telling `pages` from the first, under `name`.
    void tell(const std::string& name, VariantList pages);
    void startTyping();
    void didFinishTyping();
    void didTapTextArea();
    bool hasNextPage() const { return pageIndex_ + 1 < static_cast<int>(introductions_.size()); }

    VariantMap worldMap_;
    VariantList countries_;
    VariantList introductions_;
    int pageIndex_ = 0;
    std::string nickname_;
    BaseLabel* nameLabel_ = nullptr;
    AutoTypingLayer* typingArea_ = nullptr;
    ProgressCurrentIcon* tapIcon_ = nullptr;
};
