/*
 * Builds a balloon, its tail and a tap mark once in addTo, then refits them to new words on each
 * call of show. The balloon and tail are siblings in the overlay, so whatever moves or hides one
 * has to do the same to the other, while the mark, the label and the extra node are children of
 * the balloon and follow it. A call of show measures the whole text, sizes and places everything
 * by that, and only then starts typing. The label's callback reveals the mark and the extra node
 * at the end, so addTo must come before the other methods that touch the nodes.
 */
#include "Layers/Shared/GuideBalloon.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/AutoTypingLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "Layers/Shared/ProgressCurrentIcon.h"
#include "UtilClasses/FontUtils.h"
#include "UtilClasses/Print.h"
#include "engine/scene/NinePatch.h"
#include "layouts/tutorial/guide.h"

namespace {

using Balloon = layout::tutorial::Balloon;

enum ZOrder { kTapIconZ = 2 };
constexpr int kTapIconTag = 100;
constexpr int kFontSize = 25;

/// How far the tap mark bobs up and down: less than in the story, on a smaller balloon.
constexpr float kTapIconBob = 3;

/// Where a spot of the balloon's layout lies in a balloon of that size.
Vec2 spotIn(int tag, Size balloon) {
    // Only the origin is of use here; the result is in the balloon's own coordinates, as the frame
    // given starts at zero.
    return spotRect(Balloon::kPath, tag, {{}, balloon}).origin;
}

/// The height that a spot of the balloon's layout gives.
float heightOf(int tag) {
    return spotRect(Balloon::kPath, tag, {}).size.height;
}

}  // namespace

bool GuideBalloon::addTo(engine::Node* overlay, int zOrder) {
    balloon_ = engine::NinePatch::create(partPicture(Balloon::kPath, Balloon::kFrame));
    if (!balloon_) return false;
    tail_ = BaseSprite::create(partPicture(Balloon::kPath, Balloon::kTailLeft));
    overlay->addChild(balloon_, zOrder);
    overlay->addChild(tail_, zOrder);
    hide();

    tapIcon_ = ProgressCurrentIcon::create(partPicture(Balloon::kPath, Balloon::kTap), {});
    tapIcon_->setOffset(kTapIconBob);
    tapIcon_->setScale(0.9f);
    // Set after create, which anchors the icon at its bottom left.
    tapIcon_->setAnchorPoint(anchor::kBottomRight);
    balloon_->addChild(tapIcon_, kTapIconZ, kTapIconTag);
    return true;
}

void GuideBalloon::show(bool isTailLeft, Vec2 position, float width, const std::string& text, engine::Node* extra) {
    // The same node may be passed again, and taking it from its parent below could otherwise drop
    // the last reference to it.
    const RefPtr<engine::Node> keep = extra;
    if (extra_) extra_->removeFromParent();
    extra_ = extra;
    // The label is made at the first show and reused, so its callback captures this object, which
    // must outlive the typing. It reads extra_ when it runs, and so finds the latest node, or null
    // if that is gone.
    if (!label_) {
        label_ = AutoTypingLabel::create(FontUtils::getConfig(kFontSize, FontUtils::FontType::Regular), "");
        label_->setTextColor(FontUtils::getFontColor(FontUtils::FontColor::DarkBrown));
        label_->setTypingFinishedCallback([this] {
            tapIcon_->setVisible(true);
            if (extra_) extra_->setVisible(true);
        });
        balloon_->addChild(label_);
    }
    // Only the x of the two spots counts, so the balloon's height, not known yet, can be zero
    // here.
    label_->setMaxLineWidth(spotIn(Balloon::kWordsEnd, {width, 0}).x - spotIn(Balloon::kWords, {width, 0}).x);
    // The full text is set just to measure how tall it wraps at this width, then cleared so that
    // typing starts from nothing.
    label_->setString(text);
    const float textHeight = label_->getContentSize().height;
    label_->setString("");

    const Size extraSize = extra ? extra->getContentSize() : Size();
    const float extraGap = heightOf(Balloon::kExtraGap);
    // Text taller than kFewWords gets its height plus the margins, and shorter text the fixed
    // least height. An extra node adds its own height and a gap to either.
    const float height = (textHeight > heightOf(Balloon::kFewWords) ? textHeight + heightOf(Balloon::kMargins)
                                                                    : heightOf(Balloon::kLeast)) +
                         (extra ? extraSize.height + extraGap : 0);
    balloon_->setContentSize({width, height});
    balloon_->setPosition(position);
    balloon_->setVisible(true);
    arrange(Balloon::kPath, {{Balloon::kWords, label_}});
    // The words move up by half the extra node's height to make room under them: for a node 60
    // high they rise by 30.
    label_->setPosition(label_->getPosition() + Vec2(0, extraSize.height / 2));
    if (extra) {
        // With text 40 high, an extra node 60 high and a gap of 10, the node is placed (60 + 40) /
        // 2 + 10 = 60 below the label's position.
        extra->setPosition(label_->getPosition() +
                           Vec2(extraSize.width / 2, -(extraSize.height + textHeight) / 2 - extraGap));
        extra->setVisible(false);
        balloon_->addChild(extra);
    }
    tapIcon_->setVisible(false);
    // The mark swings about this point, which depends on the new size and so is set anew on each
    // show.
    tapIcon_->setOriginalPosition(spotIn(Balloon::kTap, {width, height}));
    placeTail(isTailLeft);

    label_->resetStatus();
    label_->text = text;
    label_->startTyping(false);
}

void GuideBalloon::placeTail(bool isTailLeft) {
    // The tail's picture is the left one, mirrored for the right side.
    tail_->setFlippedX(!isTailLeft);
    // The tail is arranged about the balloon's box in the overlay, so the balloon must have its
    // final size and position by now.
    arrange(Balloon::kPath, {{isTailLeft ? Balloon::kTailLeft : Balloon::kTailRight, tail_}},
            balloon_->getBoundingBox());
    tail_->setVisible(true);
}

void GuideBalloon::changeText(const std::string& text) {
    if (!label_) return LOG_ERROR("label is nullptr");
    label_->setString(text);
}

void GuideBalloon::moveTo(Vec2 position) {
    // The tail keeps its offset from the balloon, so it has to move first, while the old position
    // can still be read. With the balloon at (100, 100) and the tail at (60, 90), a move to (200,
    // 150) puts the tail at (160, 140).
    tail_->setPosition(tail_->getPosition() + position - balloon_->getPosition());
    balloon_->setPosition(position);
}

void GuideBalloon::hide() {
    balloon_->setVisible(false);
    tail_->setVisible(false);
}

bool GuideBalloon::completeTyping() {
    // Before the first show there is no label, and so nothing to complete.
    return label_ && !label_->isTypingFinished(false);
}
