/*
 * Creates the settings and auto play buttons on a given parent and connects them to the callbacks
 * it is handed. It holds no reading state: whoever changes auto play must call `showAutoPlay` to
 * bring the picture and visibility up to date. For an explanation, it can also draw a second
 * settings button on a popup, exactly where the real one stands. The parent owns the buttons, and
 * the pointers here merely refer to them.
 */
#include "Layers/Story/StoryControls.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Popup.h"
#include "engine/actions/Actions.h"
#include "layouts/story/player.h"

namespace act = engine::act;

namespace {

using Controls = layout::story::Controls;

using Pointer = layout::story::SettingsPointer;
/// How far the arrow bobs towards the button, on both axes.
constexpr float kArrowBob = 20;
constexpr float kArrowAngle = 225;
constexpr float kArrowBobSeconds = 0.3f;

}  // namespace

StoryControls::StoryControls(engine::Node* parent, const Rect& frame, int zOrder, std::function<void()> openSettings,
                             std::function<void()> switchAutoPlay)
    : settings_(place(parent, KRTButton::create(partPicture(Controls::kPath, Controls::kSettings)), {},
                      anchor::kTopRight, zOrder)),
      autoPlay_(place(parent, KRTButton::create(partPicture(Controls::kPath, Controls::kAutoPlay)), {},
                      anchor::kTopRight, zOrder)) {
    // Both buttons were placed at the origin; this gives them their real positions within the
    // frame.
    arrange(Controls::kPath, {{Controls::kSettings, settings_}, {Controls::kAutoPlay, autoPlay_}}, frame);
    onTap(settings_, std::move(openSettings));
    onTap(autoPlay_, std::move(switchAutoPlay));
}

// The picture shows what a tap will do: stop while playing, start while not. The same picture
// serves for the pressed state.
void StoryControls::showAutoPlay(bool isPlaying, bool isShown) {
    const std::string picture = partPicture(Controls::kPath, isPlaying ? Controls::kStop : Controls::kAutoPlay);
    autoPlay_->changeSprite(picture, picture, "");
    autoPlay_->setVisible(isShown);
}

void StoryControls::pointAtSettings(Popup* popup, std::function<void()> action) const {
    // Goes by way of world coordinates, as the button and the popup have different parents. The
    // button is anchored at its top right, so its position is that corner, and the copy below uses
    // the same anchor to cover it.
    const Vec2 corner =
        popup->convertToNodeSpace(settings_->getParent()->convertToWorldSpace(settings_->getPosition()));
    onTap(place(popup, KRTButton::create(partPicture(Controls::kPath, Controls::kSettings)), corner, anchor::kTopRight,
                1),
          std::move(action));
    engine::Node* arrow =
        place(popup, BaseSprite::create(partPicture(Pointer::kPath, Pointer::kArrow)), {}, anchor::kMiddle, 1);
    // A frame without size at the corner makes the layout's offset for the arrow count from the
    // button.
    arrange(Pointer::kPath, {{Pointer::kArrow, arrow}}, {corner, {}});
    arrow->setRotation(kArrowAngle);
    // The two moves cancel out, by -20 and then +20 on both axes, so the arrow does not drift
    // however long it repeats.
    arrow->runAction(act::repeatForever(act::sequence({act::moveBy(kArrowBobSeconds, {-kArrowBob, -kArrowBob}),
                                                       act::moveBy(kArrowBobSeconds, {kArrowBob, kArrowBob})})));
}
