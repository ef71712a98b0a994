/*
 * Builds the icon around a child picture and hangs the selection border on it as a second child,
 * drawn above the picture.
 */
#include "Layers/Mail/SelectExpandTouchableSprite.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseSprite.h"
#include "layouts/mail/mail.h"

bool SelectExpandTouchableSprite::initWithImage(const std::string& image, int touchPriority) {
    if (!ExpandTouchableSprite::init("", true, "", touchPriority, SEButtonType::OK)) return false;
    auto* picture = BaseSprite::create(image);
    if (!picture) return false;
    // The size comes first because the picture is centred by it: a picture of 100 by 80 is placed
    // at 50, 40.
    setContentSize(picture->getContentSize());
    picture->setPosition(getContentSize().center());
    addChild(picture, 0);
    return true;
}

void SelectExpandTouchableSprite::setSelectBorder(bool isSelected) {
    if (!isSelected) {
        if (border_) border_->removeFromParent();
        border_ = nullptr;
        return;
    }
    // Over the icon's lower right corner, so that it follows the press.
    auto* border = BaseSprite::create("avatar/garden/avatar_garden_icon_select.png");
    // Without its picture no border is added, and `border_` stays as it was.
    if (!border) return;
    border->setScale(1.2f);
    addChild(border, 1);
    arrange(layout::mail::SenderIcon::kPath, {{layout::mail::SenderIcon::kBorder, border}});
    border_ = border;
}
