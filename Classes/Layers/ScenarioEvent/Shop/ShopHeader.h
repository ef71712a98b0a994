#pragma once

#include "UtilClasses/Prelude.h"

class BaseLayerMain;
class BaseSprite;
class KRTButton;

/// The head that the event's shops share: the title picture at the top, and under it a back button on the left and
/// the ribbon with the shop's name on the right.
struct ShopHeader {
    BaseSprite* title = nullptr;
    KRTButton* back = nullptr;
    BaseSprite* bar = nullptr;
};

/// `rowY` is the height of the back button and the ribbon.
ShopHeader addShopHeader(BaseLayerMain* screen, const std::string& titlePicture, const std::string& name,
                         const std::string& backPicture, float rowY);
