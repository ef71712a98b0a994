#include "Layers/Character/LayerCharacterList.h"

#include <algorithm>

#include "Layers/Character/CharacterUnit.h"
#include "Models/Character/CharacterDataManager.h"
#include "Models/ModelManager.h"
#include "UtilClasses/ProductionManager/SoundManager.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/ui/ScrollView.h"

namespace act = engine::act;

namespace {

constexpr float kViewWidth = 640;
constexpr float kStripWidth = 3130;
constexpr float kUnitPitch = 250;
/// Every other unit stands this much higher.
constexpr float kZigZag = 30;
constexpr float kPageSeconds = 0.3f;

}  // namespace

bool LayerCharacterList::initWithParentScene(SceneMain* scene) {
    if (!BaseLayerMain::initWithParentScene(scene)) return false;
    setCommonLayerConfig(false, true, false);
    setColor(engine::color::kWhite);

    auto* background = BaseSprite::create("chara/thumbnail/list/character_list_background.png", false);
    background->setPosition(getLayerSize().center());
    addChild(background);
    drawCharacterScrollView();
    drawArrows();
    return true;
}

void LayerCharacterList::didFinishTransitionLayerAnimation(bool incoming) {
    if (incoming && getLayersStackCount() > 1) showTitleBarBackButton(true);
}

void LayerCharacterList::drawCharacterScrollView() {
    const float height = getContentRect().size.height;
    auto* strip = engine::Layer::create();
    strip->setContentSize({kStripWidth, height});
    int count = 0;
    for (const auto& model :
         ModelManager::getInstance()->getCharacterDataManager()->getCharacterListAfterAdjustment()) {
        auto* unit = CharacterUnit::createWithModel(model);
        if (!unit) continue;
        unit->setPosition(kUnitPitch * count + kViewWidth / 2, height / 2 + (count % 2 == 0 ? kZigZag : 0));
        unit->setTouchEndCallback([this, unit](Node*) { onCharacterClickEnd(unit); });
        strip->addChild(unit);
        ++count;
    }
    scrollWidth_ = 289.0f * count - 5;

    scrollView_ = engine::ScrollView::create({kViewWidth, height}, strip);
    scrollView_->setIgnoreAnchorPointForPosition(false);
    scrollView_->setAnchorPoint(anchor::kLeft);
    scrollView_->setPosition(0, getContentRect().midY());
    scrollView_->setDirection(engine::ScrollView::Direction::Horizontal);
    scrollView_->setContentOffset({-kStripWidth / 2 + 325, 0});
    addChild(scrollView_);
}

void LayerCharacterList::drawArrows() {
    arrows_ = {
        drawArrow("common/page_control/common_page_control_arrow_left.png", 60, 30, [this] { didTapLeftArrowBtn(); }),
        drawArrow("common/page_control/common_page_control_arrow_right.png", 580, 610,
                  [this] { didTapRightArrowBtn(); })};
}

TouchableSprite* LayerCharacterList::drawArrow(const char* image, float x, float outerX, std::function<void()> tap) {
    const float y = scrollView_->getPosition().y - 50;
    auto* arrow = TouchableSprite::create(image);
    arrow->setPosition(x, y);
    arrow->setTouchBeganCallback([this](Node*) { didTouchBeginArrowBtn(); });
    arrow->setTouchCancelCallback([this](Node*) { setArrowsPaused(false); });
    arrow->setTouchEndCallback([this, tap = std::move(tap)](Node*) {
        setArrowsPaused(false);
        tap();
    });
    const auto swingTo = [y](float toX) { return act::easeInOut(act::moveTo(0.75f, {toX, y}), 2); };
    arrow->runAction(act::repeatForever(act::sequence({swingTo(outerX), swingTo(x)})));
    addChild(arrow);
    return arrow;
}

void LayerCharacterList::didTouchBeginArrowBtn() {
    SoundManager::getInstance()->playEffect(sound::kOk);
    setArrowsPaused(true);
}

void LayerCharacterList::setArrowsPaused(bool isPaused) {
    // Only their actions: a paused node would not hear the touch end.
    for (const Node* arrow : arrows_) engine::Director::getInstance()->getActionManager()->setPaused(arrow, isPaused);
}

void LayerCharacterList::didTapLeftArrowBtn() {
    scrollPage(1, -scrollView_->getContentOffset().x);
}

void LayerCharacterList::didTapRightArrowBtn() {
    scrollPage(-1, scrollWidth_ - kViewWidth + scrollView_->getContentOffset().x);
}

void LayerCharacterList::scrollPage(int direction, float room) {
    if (room <= 0 || scrollView_->isDragging() || scrollView_->getContainer()->getNumberOfRunningActions() > 0) return;
    const float distance = std::min(room, kViewWidth);
    scrollView_->stopDeceleration();
    scrollView_->setContentOffsetInDuration({scrollView_->getContentOffset().x + direction * distance, 0},
                                            distance / kViewWidth * kPageSeconds);
}

void LayerCharacterList::onCharacterClickEnd(CharacterUnit* unit) {
    if (scrollView_->isTouchMoved()) return;
    selectedIdx = unit->getTag();
    scheduleOnce("runReplaceLayer", unit->getExpandDuration() + unit->getShrinkDuration(),
                 [this](float) { runReplaceLayer(); });
}

void LayerCharacterList::runReplaceLayer() {
    pushLayer(LayerType::CharacterDetails, true, TransitionAnimationType::Grow);
}
