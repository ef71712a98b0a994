/*
 * Holds two avatar scenes as the pages of one tab view, with a button leading to each. The value
 * of `Page` serves as tab index, horizontal offset and index into `buttons_`, so the tabs have to
 * be added in the order of the enum. Each button has two separate switches: its scale follows the
 * selected page, while its visibility is set from outside.
 */
#include "Layers/MyPage/TabViewAvatar.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/Avatar/AvatarLayer.h"
#include "UtilClasses/Print.h"
#include "layouts/home/my_page.h"

using Switches = layout::mypage::AvatarSwitches;

std::vector<std::string> TabViewAvatar::pictures() {
    return UIGenerator::picturesNamedIn(Switches::kPath);
}

bool TabViewAvatar::init() {
    if (!LayerColor::init()) return false;
    const Size size(AvatarLayer::kWidth, AvatarLayer::kHeight);
    setContentSize(size);
    setColor({128, 128, 128});
    setOpacity(255);

    tabs_ = TabViewLayer::create();
    tabs_->setContentSize(size);
    // Covers page changes that end inside the tab view; `goTo` refreshes the buttons itself.
    tabs_->setEndAnimationCallback([this] { didTabViewChangeTab(); });
    addChild(tabs_);
    Node* switches = addLayoutIn(this, Switches::kPath, {{}, size});

    for (const Page page : {kRoom, kGarden}) {
        using Side = AvatarLayer::AvatarLayerType;
        Node* tab = engine::Layer::create();
        tab->setContentSize(size);
        place(tab, AvatarLayer::createWithType(page == kRoom ? Side::Room : Side::Garden, false),
              {size.width * static_cast<int>(page), 0}, anchor::kBottomLeft);
        tabs_->addTab(tab);

        buttons_[page] = findByTag(switches, page == kRoom ? Switches::kRoom : Switches::kGarden);
        // The other methods use both buttons without a check, so the layer refuses to initialise
        // without them.
        if (!buttons_[page]) return false;
        // Hidden and scaled to 0: a button appears only after it has been made visible and a page
        // change has given it a scale of 1.
        buttons_[page]->setVisible(false);
        buttons_[page]->setScale(0);
        onTap(buttons_[page], [this, page] { goTo(page, true); });
    }
    return true;
}

void TabViewAvatar::goTo(Page page, bool animated) {
    animated ? tabs_->goToTab(page, 0.3f) : tabs_->goToTabWithoutAnimation(page);
    // Called right away, so the buttons change without waiting for the animation to end.
    didTabViewChangeTab();
}

void TabViewAvatar::setIsVisibleGoToIcon(bool isVisible) {
    for (Node* button : buttons_) button->setVisible(isVisible);
}

void TabViewAvatar::setIsEnableToScroll(bool isEnabled) {
    // The buttons go together with the scrolling, so that a locked page cannot be left by a tap
    // either.
    setIsVisibleGoToIcon(isEnabled);
    tabs_->setIsEnableToScroll(isEnabled);
}

void TabViewAvatar::didTabViewChangeTab() {
    LOG("change tab: %d", tabs_->getSelectedIndex());
    // On the room's page the room button gets 0 and the garden button 1, so only the way to the
    // other page can be seen.
    for (const Page page : {kRoom, kGarden}) buttons_[page]->setScale(page == tabs_->getSelectedIndex() ? 0 : 1);
}
