#pragma once

#include "BaseClasses/TabViewLayer.h"
#include "engine/scene/LayerColor.h"

/// The player's room and garden side by side, with a button in the corner that goes to the other one.
class TabViewAvatar final : public engine::LayerColor {
public:
    static TabViewAvatar* create() { return engine::make<TabViewAvatar>(); }
    /// The buttons that lead to the other side, which its layout names; the avatars' own pictures come from their
    /// sheets.
    static std::vector<std::string> pictures();
    bool init() override;

    void goToRoom(bool animated) { goTo(kRoom, animated); }
    void goToGarden(bool animated) { goTo(kGarden, animated); }
    void setIsVisibleGoToIcon(bool isVisible);
    void setIsEnableToScroll(bool isEnabled);
    /// Runs for a touch that does not move the pages.
    void setTouchEndCallback(std::function<void()> callback) { tabs_->setTouchEndCallback(std::move(callback)); }

private:
    enum Page { kRoom, kGarden };

    void goTo(Page page, bool animated);
    void didTabViewChangeTab();

    TabViewLayer* tabs_ = nullptr;
    /// By the page that each leads to.
    Node* buttons_[2] = {};
};
