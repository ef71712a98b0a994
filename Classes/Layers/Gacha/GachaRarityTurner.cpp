/*
 * Cross-fades three reward pictures in a loop. start waits on a timer, turnTo fades the old
 * picture out and the new one in, and its end calls start again. A tap on a button enters the same
 * turnTo after cancelling the timer. shown_ names the settled picture and changes only when a turn
 * is complete.
 */
#include "Layers/Gacha/GachaRarityTurner.h"

#include <algorithm>

#include "BaseClasses/Tags.h"
#include "Layers/Gacha/GachaRarities.h"
#include "engine/actions/Actions.h"

namespace {

namespace act = engine::act;
// start and stop must use the same key, or stop would not find the waiting turn.
constexpr char kTurn[] = "turn";
constexpr float kFade = 0.3f, kShownFor = 5.0f;

}  // namespace

GachaRarityTurner* GachaRarityTurner::attach(engine::Node* root, std::array<int, 3> images,
                                             std::array<int, 3> buttons) {
    if (!root) return nullptr;
    auto* turner = engine::make<GachaRarityTurner>();
    turner->images_ = images;
    turner->buttons_ = buttons;
    // Added before the loop, because imageOf searches under the turner's parent and finds nothing
    // without one.
    root->addChild(turner);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const GachaRareItemRarity rarity = gacha_rarity::kAll[i];
        onTap(root, buttons[i], [turner, rarity] { turner->onTapRarity(rarity); });
        if (Node* image = turner->imageOf(rarity)) image->setOpacity(i == 0 ? 255 : 0);
    }
    return turner;
}

engine::Node* GachaRarityTurner::imageOf(GachaRareItemRarity rarity) const {
    const int index = gacha_rarity::indexOf(rarity);
    return index < 0 || !getParent() ? nullptr : findByTag(getParent(), images_[index]);
}

bool GachaRarityTurner::isTurning() const {
    return std::ranges::any_of(gacha_rarity::kAll, [this](GachaRareItemRarity rarity) {
        const Node* image = imageOf(rarity);
        // A fade runs as an action on a picture, so any running action on one of the three counts
        // as a turn.
        return image && image->getNumberOfRunningActions() > 0;
    });
}

void GachaRarityTurner::start(float seconds) {
    for (const GachaRareItemRarity rarity : gacha_rarity::kAll) {
        if (Node* image = imageOf(rarity)) image->setOpacity(rarity == shown_ ? 255 : 0);
    }
    scheduleOnce(kTurn, seconds, [this](float) { turnTo(gacha_rarity::next(shown_)); });
}

void GachaRarityTurner::stop() {
    unschedule(kTurn);
}

void GachaRarityTurner::onTapRarity(GachaRareItemRarity rarity) {
    // Taps during a fade are dropped, so two turns never work on the same pictures.
    if (isTurning() || rarity == shown_) return;
    // Otherwise the waiting automatic turn could fire in the middle of the tapped one.
    stop();
    turnTo(rarity);
}

void GachaRarityTurner::turnTo(GachaRareItemRarity target) {
    Node* leaving = imageOf(shown_);
    Node* coming = imageOf(target);
    // With either picture missing nothing fades and no new timer is set, so the turning ends here.
    if (!leaving || !coming) return;
    const auto arrived = [this, target] {
        shown_ = target;
        start(kShownFor);
    };
    const auto turn = [this, target, coming, arrived] {
        for (std::size_t i = 0; i < buttons_.size(); ++i) {
            const GachaRareItemRarity rarity = gacha_rarity::kAll[i];
            setPicture(getParent(), buttons_[i], gacha_rarity::buttonImage(rarity, rarity == target));
        }
        coming->runAction(act::sequence({act::fadeIn(kFade), act::call(arrived)}));
    };
    // The steps run in sequence: 0.3 seconds out, the buttons switch, 0.3 seconds in, then arrived
    // sets shown_ and waits 5 seconds. The lambdas copy what they need, as they run after this
    // method has returned.
    leaving->runAction(act::sequence({act::fadeOut(kFade), act::call(turn)}));
}
