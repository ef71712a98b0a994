/*
 * Toggles a strip of buttons: unfolding creates one button per entry and a background, folding
 * shrinks them and removes them. strip_ is the state as well as the picture: null means folded,
 * and running actions on it mean that taps are to be ignored. The buttons' moves last as long as
 * the strip's, 0.1 + 0.3 seconds, so the strip can stand for the whole.
 */
#include "Layers/Room/ClosetSubmenu.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "Layers/Avatar/AvatarParts.h"
#include "UtilClasses/Print.h"
#include "engine/actions/Actions.h"
#include "layouts/dressup/dressup.h"

namespace act = engine::act;

namespace {

using Places = layout::room::ClosetSubmenu;

constexpr float kEaseRate = 0.8f;
constexpr float kLong = 0.3f;
constexpr float kShort = 0.1f;
constexpr int kFirstButtonZOrder = 5;

struct Row {
    const char* buttonImage;
    float foldedScale;
    float firstX;
    float spacing;
};

// Up to two buttons get the wider gaps and a strip that folds to half its width; more get one that
// folds to about a third.
Row rowOf(std::size_t buttons) {
    return buttons <= 2 ? Row{"avatar/submenu/avatar_submenu_button_1.png", 0.5f, 15, 8}
                        : Row{"avatar/submenu/avatar_submenu_button_2.png", 0.33f, 11, 5};
}

}  // namespace

bool ClosetSubmenu::init() {
    Node* button = avatar_parts::addButton(this, "avatar/submenu/avatar_submenu_button_submenu.png",
                                           anchor::kBottomLeft, {}, [this] { showSubmenu(); });
    arrange(Places::kPath, {{Places::kButton, button}});
    setContentSize(button->getContentSize());
    reach_ = {{}, {getContentSize().width, button->getBoundingBox().maxY()}};
    return true;
}

Vec2 ClosetSubmenu::buttonStart() const {
    return spotRect(Places::kPath, Places::kStart, reach_).origin;
}

bool ClosetSubmenu::ignoresTaps() const {
    if (!strip_ || strip_->getNumberOfRunningActions() == 0) return false;
    LOG("アニメーション中なので、クリックイベントを無視する");
    return true;
}

void ClosetSubmenu::showSubmenu() {
    if (!strip_) {
        unfoldSubmenus();
    } else if (!ignoresTaps()) {
        foldSubmenus();
    }
}

void ClosetSubmenu::unfoldSubmenus() {
    const Row row = rowOf(entries_.size());
    const Vec2 start = buttonStart();
    int index = 0;
    for (const Entry& entry : entries_) {
        // Z-orders fall from 5, so the first button covers the others while they lie stacked at
        // the start.
        KRTButton* button = avatar_parts::addButton(this, row.buttonImage, anchor::kBottomLeft, start, entry.action,
                                                    kFirstButtonZOrder - index);
        button->addCenterLabel(26, entry.label, engine::color::kWhite, FontUtils::FontType::Bold);
        button->setTag(entry.tag);
        // Three buttons 80 wide end up at x = 11, 96 and 181. The index goes up here, after the
        // z-order has used it.
        const float x = row.firstX + index++ * (button->getContentSize().width + row.spacing);
        button->setScale(1, 0);
        button->runAction(
            act::sequence({act::scaleTo(kShort, 1), act::easeOut(act::moveTo(kLong, {x, start.y}), kEaseRate)}));
    }

    strip_ = avatar_parts::addPicture(this, "avatar/submenu/avatar_submenu_background_submenu.png", {0.04, 0},
                                      spotRect(Places::kPath, Places::kStrip, reach_).origin, 1);
    strip_->setScale(row.foldedScale, 0);
    strip_->runAction(
        act::sequence({act::scaleTo(kShort, row.foldedScale, 1), act::scaleTo(kLong, 1), act::call(didUnfold_)}));
}

// Needs an unfolded strip; showSubmenu makes sure of that before it calls.
void ClosetSubmenu::foldSubmenus(std::function<void()> done) {
    const float folded = rowOf(entries_.size()).foldedScale;
    // strip_ stays set until the strip has folded, so taps are ignored throughout, and it is null
    // again by the time `done` runs.
    strip_->runAction(act::sequence({act::scaleTo(kLong, folded, 1), act::scaleTo(kShort, folded, 0), act::removeSelf(),
                                     act::call([this] { strip_ = nullptr; }), act::call(std::move(done))}));
    for (const Entry& entry : entries_) {
        // Buttons are found by tag, so an entry's tag must differ from those of the other
        // children.
        getChildByTag(entry.tag)->runAction(act::sequence({act::easeIn(act::moveTo(kLong, buttonStart()), kEaseRate),
                                                           act::scaleTo(kShort, 1, 0), act::removeSelf()}));
    }
}
