/*
 * Picks the font file for a text weight and the RGB value for a named text colour, both from fixed
 * choices.
 */
#include "UtilClasses/FontUtils.h"

engine::TTFConfig FontUtils::getConfig(int size, FontType type) {
    return {type == FontType::Bold ? "fonts/migu-2m-bold.ttf" : "fonts/migu-2m-regular.ttf", size};
}

Color3B FontUtils::getFontColor3B(FontColor color) {
    switch (color) {
        case FontColor::Black: return {0, 0, 0};
        case FontColor::Turquoise: return {4, 191, 208};
        case FontColor::DarkBrown: return {95, 49, 3};
        case FontColor::Brown: return {125, 76, 14};
        case FontColor::LightBrown: return {134, 88, 30};
        case FontColor::Pink: return {255, 69, 128};
        case FontColor::Purple: return {116, 43, 157};
        // White has no case of its own and lands here, as does a value outside the enum.
        default: return {255, 255, 255};
    }
}
