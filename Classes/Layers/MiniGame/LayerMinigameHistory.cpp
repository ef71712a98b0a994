#include "Layers/MiniGame/LayerMinigameHistory.h"

#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/CustomScrollView.h"
#include "BaseClasses/Placement.h"
#include "Layers/MiniGame/CellMiniGameHistory.h"
#include "Models/MiniGame/MiniGameModelManager.h"
#include "Models/ModelManager.h"

namespace {

constexpr char kPartition[] = "common/background/common_background_partition.png";
constexpr float kFirstY = 30, kGap = 20;

}  // namespace

bool LayerMinigameHistory::initWithParentScene(SceneMain* scene) {
    if (!BaseLayerMain::initWithParentScene(scene)) return false;
    setCommonLayerConfig(true, true, true);
    setBackground();
    showTitleBarBackButton(false);
    updateUI();
    return true;
}

void LayerMinigameHistory::updateUI() {
    historyList_ = ModelManager::getInstance()->getMiniGameModelManager()->getMiniGameHistoryList();
    auto* content = engine::make<engine::Layer>();
    float y = kFirstY;
    // From the oldest up, so that the newest ends at the top.
    for (auto entry = historyList_.rbegin(); entry != historyList_.rend(); ++entry) {
        CellMiniGameHistory cell;
        engine::NinePatch* frame = cell.drawCell(**entry);
        if (!frame) continue;
        frame->setPosition(320, y);
        content->addChild(frame);
        y = static_cast<float>(static_cast<int>(y + frame->getContentSize().height + kGap));
    }
    if (Node* caption = drawLayerTitle(y)) content->addChild(caption);
    content->setContentSize({640, y + 180});

    const Rect area = getContentRect();
    auto* scroll = CustomScrollView::create(area.size, content->getContentSize(), content, false);
    if (!scroll) return;
    scroll->addGradient(CustomScrollView::gradientType::Vertical);
    scroll->setIgnoreAnchorPointForPosition(false);
    scroll->setAnchorPoint(anchor::kBottomLeft);
    scroll->setPosition(area.origin);
    scroll->setCascadeOpacityEnabled(true);
    scroll->getScrollowView()->setContentOffset({0, area.size.height - y - 200}, false);
    addChild(scroll, 0);
}

engine::Node* LayerMinigameHistory::drawLayerTitle(float y) {
    auto* outer = BaseSprite::create(kPartition, true);
    if (!outer) return nullptr;
    outer->setAnchorPoint(anchor::kBottomLeft);
    outer->setPosition(33, y);
    place(outer, BaseSprite::create(kPartition, true), {0, 130}, anchor::kBottomLeft);
    BaseLabel* caption = BaseLabel::createWithTTF(FontUtils::getConfig(28, FontUtils::FontType::Bold),
                                                  "トレーニングの過去の履歴が\n最大20件まで確認出来ます。",
                                                  engine::TextHAlignment::Center);
    if (caption) {
        caption->setTextColor(FontUtils::getFontColor(FontUtils::FontColor::Pink));
        place(outer, caption, {287, 80});
    }
    return outer;
}

void LayerMinigameHistory::onPushTitleBarBackButton(Ref* sender) {
    BaseLayerMain::onPushTitleBarBackButton(sender);
    popLayer(true, Animation::CrossCover);
}
