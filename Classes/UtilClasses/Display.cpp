/*
 * Gives the shared screen settings their starting values, without side bands.
 */
#include "UtilClasses/Display.h"

Size Display::_appVisibleSize = kDesignSize;
bool Display::_adjustFlag = false;
int Display::_adjustFrameWidth = 0;
Display::tagResource Display::_resource{{320, 568}, "sd"};
