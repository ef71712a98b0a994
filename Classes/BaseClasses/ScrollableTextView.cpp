/*
 * Puts a wrapped label into a vertical scroll view as large as the box. The label gets its width
 * before the offset is worked out, as the wrapping decides its height.
 */
#include "BaseClasses/ScrollableTextView.h"

#include <algorithm>

#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/CustomScrollView.h"
#include "UtilClasses/FontUtils.h"

namespace {
constexpr int kRightMargin = 30;
}

ScrollableTextView* ScrollableTextView::create(const std::string& text, Rect rect, int fontSize) {
    return create(text, rect, fontSize, FontUtils::getFontColor3B(FontUtils::FontColor::DarkBrown));
}

ScrollableTextView* ScrollableTextView::create(const std::string& text, Rect rect, int fontSize, Color3B color) {
    return engine::makeWith<ScrollableTextView>(&ScrollableTextView::init, text, rect, fontSize, color);
}

bool ScrollableTextView::init(const std::string& text, Rect rect, int fontSize, Color3B color) {
    if (!Node::init()) return false;
    setContentSize(rect.size);
    setPosition(rect.origin);

    textLabel_ = BaseLabel::createWithTTF(FontUtils::getConfig(fontSize, FontUtils::FontType::Regular), text,
                                          engine::TextHAlignment::Left, 0);
    if (!textLabel_) return false;
    textLabel_->setColor(color);
    textLabel_->setAnchorPoint(anchor::kBottomLeft);
    // A box 300 wide wraps its text at 270; one narrower than the margin gives 0 and not a
    // negative width.
    textLabel_->setWidth(std::max(0, static_cast<int>(rect.size.width) - kRightMargin));

    auto* scroll = CustomScrollView::create(rect.size, rect.size, textLabel_, false);
    scroll->setIgnoreAnchorPointForPosition(false);
    scroll->setAnchorPoint(anchor::kBottomLeft);
    scroll->setPosition(0, 0);
    scroll->addGradient(CustomScrollView::gradientType::Vertical);
    // The offset is that of the text's bottom edge: a text 500 high in a box 200 high gives -300,
    // which brings its first line to the top.
    scroll->getScrollowView()->setContentOffset({0, rect.size.height - textLabel_->getContentSize().height});
    addChild(scroll);
    return true;
}
