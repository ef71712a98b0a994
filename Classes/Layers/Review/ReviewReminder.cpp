#include "Layers/Review/ReviewReminder.h"

#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Tags.h"
#include "Layers/Web/ApplicationFunctionHandler.h"
#include "Models/ModelManager.h"
#include "Models/Review/ReviewReminderManager.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/SendBatch.h"
#include "UtilClasses/ProductionManager/ParticleEffectManager.h"
#include "engine/actions/Actions.h"
#include "engine/effects/ParticleSystem.h"

namespace act = engine::act;

namespace {

constexpr Vec2 kFirstChoicePosition{30, 220};
constexpr float kChoiceGap = 10;

}  // namespace

bool ReviewReminder::initWithReviewID(int reviewingId) {
    const auto* model = ModelManager::getInstance()->getReviewReminderManager()->getModelByReviewID(reviewingId);
    if (!model) return false;
    auto* picture = BaseSprite::create(model->getBackgroundImage());
    const Size size = picture->getContentSize();
    if (!initEmpty(size)) return false;
    picture->setPosition(size.center());
    addPart(picture);

    Node* review = addChoice(model->getReviewBtnImage(), Selection::Review, kFirstChoicePosition.x);
    Node* later = addChoice(model->getLaterBtnImage(), Selection::Later, review->getBoundingBox().maxX() + kChoiceGap);
    addChoice(model->getNegativeBtnImage(), Selection::NoReview, later->getBoundingBox().maxX() + kChoiceGap);
    highlight(review);

    auto* close = KRTButton::create("common/button/common_button_close.png", SEButtonType::Cancel);
    // Wholly inside the corner, since the picture may be as wide as the screen.
    close->setAnchorPoint(anchor::kTopRight);
    close->setPosition(size.width - 5, size.height - 5);
    onTap(close, [this] { didTapBtn(Selection::Later); });
    addPart(close);
    setCloseButton(close);
    onClosed(this, [this] { runCallback(); });
    return true;
}

engine::Node* ReviewReminder::addChoice(const std::string& image, Selection selection, float x) {
    auto* button = KRTButton::create(image);
    button->setAnchorPoint(anchor::kBottomLeft);
    button->setPosition(x, kFirstChoicePosition.y);
    button->setTag(static_cast<int>(selection));
    onTap(button, [this, selection] { didTapBtn(selection); });
    addPart(button);
    return button;
}

void ReviewReminder::highlight(Node* button) {
    constexpr float kInset = 30, kBobSeconds = 0.3f;
    const Rect box = button->getBoundingBox();
    for (const Vec2 corner : {Vec2(kInset, kInset), Vec2(box.size.width - kInset, box.size.height - kInset)}) {
        Node* glitter = ParticleEffectManager::getInstance()->getEffect(ParticleEffectManager::EffectType::Glitter);
        glitter->setPosition(corner);
        button->addChild(glitter);
    }

    const Vec2 low(box.midX(), box.maxY() + 5), high(box.midX(), box.maxY() + 30);
    auto* arrow = BaseSprite::create("tutorial/tutorial_arrow.png");
    arrow->setAnchorPoint(anchor::kBottom);
    arrow->setPosition(low);
    arrow->runAction(
        act::repeatForever(act::sequence({act::moveTo(kBobSeconds, high), act::moveTo(kBobSeconds, low)})));
    addPart(arrow);
}

void ReviewReminder::animateOpening() {
    Node* content = getContentLayer();
    const Vec2 middle = getLayerSize().center();
    content->setPosition(middle.x, -content->getContentSize().height / 2);
    content->runAction(act::sequence({act::moveTo(0.3f, middle), act::call([this] { didOpen(); })}));
    runAction(makeVeilFadeIn(0.2f));
}

void ReviewReminder::didTapBtn(Selection selection) {
    const VariantMap data = {{"selection_result", static_cast<int>(selection)},
                             {"review_type", static_cast<int>(reviewType_)}};
    sendBatch(this, {Request::getRequestParam(action::kSetReviewing, data)},
              {.done = [this, selection] { onRequest(selection); }});
}

void ReviewReminder::onRequest(Selection selection) {
    runCallback();
    if (selection == Selection::Review) ApplicationFunctionHandler::reviewReminder();
    hide();
}

void ReviewReminder::runCallback() {
    if (const auto callback = std::exchange(callback_, nullptr)) callback();
}
