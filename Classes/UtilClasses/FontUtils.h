#pragma once

#include "UtilClasses/Prelude.h"
#include "engine/text/TTFConfig.h"

/// The two faces and eight colours that all text shares.
class FontUtils {
public:
    enum class FontType { Regular = 0, Bold = 1 };
    enum class FontColor { White, Black, Turquoise, DarkBrown, Brown, LightBrown, Pink, Purple };

    static engine::TTFConfig getConfig(int size, FontType type);
    static Color4B getFontColor(FontColor color) { return getFontColor3B(color); }
    static Color3B getFontColor3B(FontColor color);
};
