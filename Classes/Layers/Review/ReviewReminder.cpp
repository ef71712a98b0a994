/*
 * Builds a popup from the pictures of a review model, reports the tapped choice to the server and
 * closes when the request is done. A tap goes through didTapBtn to a batch and from its `done` to
 * onRequest, which runs the callback, calls the application's handler for Review and hides the
 * popup. The close button takes the same path as Later.
 */
#include "Layers/Review/ReviewReminder.h"

#include "BaseClasses/Arrangement.h"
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
#include "layouts/review/review.h"

namespace act = engine::act;

namespace {

using Layout = layout::review::Reminder;

}  // namespace

bool ReviewReminder::initWithReviewID(int reviewingId) {
    const auto* model = ModelManager::getInstance()->getReviewReminderManager()->getModelByReviewID(reviewingId);
    if (!model) return false;
    auto* picture = BaseSprite::create(model->getBackgroundImage());
    // The popup takes its size from the picture, which is why the picture is made before
    // initEmpty.
    const Size size = picture->getContentSize();
    if (!initEmpty(size)) return false;
    picture->setPosition(size.center());
    addPart(picture);

    Node* review = addChoice(model->getReviewBtnImage(), Selection::Review);
    Node* later = addChoice(model->getLaterBtnImage(), Selection::Later);
    Node* noReview = addChoice(model->getNegativeBtnImage(), Selection::NoReview);
    // The buttons are placed before highlight runs, since it reads the review button's box to set
    // the arrow.
    arrange(Layout::kPath, {{Layout::kReview, review}, {Layout::kLater, later}, {Layout::kNoReview, noReview}});
    highlight(review);

    // Wholly inside the corner, since the picture may be as wide as the screen.
    auto* close = KRTButton::create("common/button/common_button_close.png", SEButtonType::Cancel);
    onTap(close, [this] { didTapBtn(Selection::Later); });
    addPart(close);
    arrange(Layout::kPath, {{Layout::kClose, close}});
    setCloseButton(close);
    // Covers a close that does not pass through onRequest; after one that does, the callback is
    // already empty.
    onClosed(this, [this] { runCallback(); });
    return true;
}

engine::Node* ReviewReminder::addChoice(const std::string& image, Selection selection) {
    auto* button = KRTButton::create(image);
    button->setTag(static_cast<int>(selection));
    onTap(button, [this, selection] { didTapBtn(selection); });
    addPart(button);
    return button;
}

void ReviewReminder::highlight(Node* button) {
    constexpr float kBobSeconds = 0.3f;
    const Rect box = button->getBoundingBox();
    for (const int spot : {Layout::kGlitter, Layout::kGlitter2}) {
        addAtSpot(button, Layout::kPath, spot,
                  ParticleEffectManager::getInstance()->getEffect(ParticleEffectManager::EffectType::Glitter));
    }

    // Takes the spot's lower edge as a distance above the button's top: with the top at 200 and a
    // spot at 10, the arrow's foot lies at 210. The arrow's x is the button's middle, not the
    // spot's.
    const auto above = [&box](int spot) {
        return Vec2(box.midX(), box.maxY() + spotRect(Layout::kPath, spot, {}).minY());
    };
    const Vec2 low = above(Layout::kArrowLow), high = above(Layout::kArrowHigh);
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
    // A content 400 high starts at y = -200, so with a centred anchor its top edge just touches
    // the bottom of the layer.
    content->setPosition(middle.x, -content->getContentSize().height / 2);
    content->runAction(act::sequence({act::moveTo(0.3f, middle), act::call([this] { didOpen(); })}));
    runAction(makeVeilFadeIn(0.2f));
}

void ReviewReminder::didTapBtn(Selection selection) {
    // The enum values go to the server as they are, Later as 2, so renumbering them changes the
    // request.
    const VariantMap data = {{protocol::key::kSelectionResult, static_cast<int>(selection)},
                             {protocol::key::kReviewType, static_cast<int>(reviewType_)}};
    sendBatch(this, {Request::getRequestParam(action::kSetReviewing, data)},
              {.done = [this, selection] { onRequest(selection); }});
}

void ReviewReminder::onRequest(Selection selection) {
    runCallback();
    if (selection == Selection::Review) ApplicationFunctionHandler::reviewReminder();
    hide();
}

void ReviewReminder::runCallback() {
    // The member is emptied before the call, so a callback that closes the popup cannot set itself
    // off again through onClosed.
    if (const auto callback = std::exchange(callback_, nullptr)) callback();
}
