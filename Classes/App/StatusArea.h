#pragma once

#include "UtilClasses/Prelude.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

class BaseLabel;
class BaseSprite;
class FavorableStatusBar;
class KRTButton;

/// The strip at the top of the frame: partner, chapter, affection and balances, or the progress of the tutorial.
class StatusArea final : public engine::Node {
public:
    static StatusArea* create() { return engine::make<StatusArea>(); }
    bool init() override;

    using Node::update;
    /// Shows what the player record says now, or once the pictures it names are decoded; `animated` is for the gauge.
    void update(bool animated);
    void updateSelectCharacterImage();

private:
    BaseSprite* addSprite(const std::string& image, Vec2 anchorPoint, Vec2 position);
    void show(bool animated);
    static std::string partnerPicture();
    static std::string chapterPicture();
    static std::string tutorialPicture(int step);
    void updateTutorialPlate();
    void didTapProgress();

    KRTButton* tapButton_ = nullptr;
    BaseSprite* partnerIcon_ = nullptr;
    BaseSprite* chapterIcon_ = nullptr;
    FavorableStatusBar* gauge_ = nullptr;
    BaseLabel* pointLabel_ = nullptr;
    BaseLabel* coinLabel_ = nullptr;
    std::vector<RefPtr<engine::Texture>> nextTutorialPicture_;
};
