#pragma once

#include "ScreenKit/GlobalNavigationButtonType.h"
#include "UtilClasses/Prelude.h"
#include "engine/scene/Node.h"

class GlobalNavigationButton;
class StackControls;

/// The bar of five buttons at the bottom of the frame, each of which makes a hub the only screen on the stack.
class GlobalNavigation final : public engine::Node {
public:
    using GlobalNavigationButtonType = ::GlobalNavigationButtonType;

    static GlobalNavigation* create(StackControls* stack) { return engine::make<GlobalNavigation>(stack); }
    explicit GlobalNavigation(StackControls* stack) : stack_(stack) {}
    bool init() override;

    GlobalNavigationButton* getGlobalNavigationButton(GlobalNavigationButtonType type) const;
    /// A count below 1 hides the badge.
    void showGlobalNavigationButtonBatch(GlobalNavigationButtonType type, int count);
    void showGlobalNavigationButtonEnable(GlobalNavigationButtonType type, bool isEnabled);
    void showGlobalNavigationButtonEffect(GlobalNavigationButtonType type, bool isShown);
    void updateSaleImage(bool isShopOpen);

    /// Starts or stops the sparkles that draw the eye to a button of the frame.
    static void showHighlight(Node* button, bool isShown);

private:
    Node* addMark(GlobalNavigationButtonType type, const char* image);
    void onPushGlobalNavigationButton(GlobalNavigationButtonType type);

    StackControls* stack_;
    Node* eventMark_ = nullptr;
    Node* saleMark_ = nullptr;
};
