#include "Layers/MyPage/TabViewAvatar.h"

#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "Layers/Avatar/AvatarLayer.h"
#include "UtilClasses/Print.h"

std::vector<std::string> TabViewAvatar::pictures() {
    return {buttonPictureOf(kRoom), buttonPictureOf(kGarden)};
}

const char* TabViewAvatar::buttonPictureOf(Page page) {
    return page == kRoom ? "avatar/avatar_button_room.png" : "avatar/avatar_button_garden.png";
}

bool TabViewAvatar::init() {
    if (!LayerColor::init()) return false;
    const Size size(AvatarLayer::kWidth, AvatarLayer::kHeight);
    setContentSize(size);
    setColor({128, 128, 128});
    setOpacity(255);

    tabs_ = TabViewLayer::create();
    tabs_->setContentSize(size);
    tabs_->setEndAnimationCallback([this] { didTabViewChangeTab(); });
    addChild(tabs_);

    for (const Page page : {kRoom, kGarden}) {
        using Side = AvatarLayer::AvatarLayerType;
        Node* tab = engine::Layer::create();
        tab->setContentSize(size);
        place(tab, AvatarLayer::createWithType(page == kRoom ? Side::Room : Side::Garden, false),
              {size.width * static_cast<int>(page), 0}, anchor::kBottomLeft);
        tabs_->addTab(tab);

        buttons_[page] = place(this, KRTButton::create(buttonPictureOf(page)), {size.width, 30}, anchor::kBottomRight);
        buttons_[page]->setVisible(false);
        buttons_[page]->setScale(0);
        onTap(buttons_[page], [this, page] { goTo(page, true); });
    }
    return true;
}

void TabViewAvatar::goTo(Page page, bool animated) {
    animated ? tabs_->goToTab(page, 0.3f) : tabs_->goToTabWithoutAnimation(page);
    didTabViewChangeTab();
}

void TabViewAvatar::setIsVisibleGoToIcon(bool isVisible) {
    for (Node* button : buttons_) button->setVisible(isVisible);
}

void TabViewAvatar::setIsEnableToScroll(bool isEnabled) {
    setIsVisibleGoToIcon(isEnabled);
    tabs_->setIsEnableToScroll(isEnabled);
}

void TabViewAvatar::didTabViewChangeTab() {
    LOG("change tab: %d", tabs_->getSelectedIndex());
    for (const Page page : {kRoom, kGarden}) buttons_[page]->setScale(page == tabs_->getSelectedIndex() ? 0 : 1);
}
