/*
 * Formats an integer with separators and anchors its right edge, so that longer numbers grow
 * leftwards.
 */
#include "BaseClasses/NumberLabel.h"

#include "UtilClasses/StrUtils.h"

namespace {
constexpr int kFontSize = 40;
}

bool NumberLabel::initLabel(int number) {
    initWithTTF(getSystemFontConfig(kFontSize, true), StrUtils::commaSeperated(number), engine::TextHAlignment::Right,
                0);
    setAnchorPoint(engine::anchor::kRight);
    return true;
}
