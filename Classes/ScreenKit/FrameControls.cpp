#include "ScreenKit/FrameControls.h"

#include "App/GlobalNavigation.h"
#include "App/LayerCommon.h"

void FrameControls::showAllCommons(bool animated) {
    if (frame_) frame_->showAllCommons(animated);
}

void FrameControls::hideAllCommons(bool animated) {
    if (frame_) frame_->hideAllCommons(animated);
}

void FrameControls::showStatusAreaAndTitleBar(bool animated) {
    if (frame_) frame_->showStatusAreaAndTitleBar(animated);
}

void FrameControls::hideStatusAreaAndTitleBar(bool animated) {
    if (frame_) frame_->hideStatusAreaAndTitleBar(animated);
}

void FrameControls::showStatusArea(bool animated) {
    if (frame_) frame_->showStatusArea(animated);
}

void FrameControls::hideStatusArea(bool animated) {
    if (frame_) frame_->hideStatusArea(animated);
}

void FrameControls::updateStatusArea(bool animated) {
    if (frame_) frame_->updateStatusArea(animated);
}

void FrameControls::updateSelectCharacterImage() {
    if (frame_) frame_->updateSelectCharacterImage();
}

void FrameControls::showMenuEnable(bool isEnabled) {
    if (frame_) frame_->showMenuEnable(isEnabled);
}

void FrameControls::showMenuEffect(bool isShown) {
    if (frame_) frame_->showMenuEffect(isShown);
}

void FrameControls::updateMenuNotReadCount() {
    if (frame_) frame_->updateMenuNotReadCount();
}

void FrameControls::showTitleBar(bool animated) {
    if (frame_) frame_->showTitleBar(animated);
}

void FrameControls::hideTitleBar(bool animated) {
    if (frame_) frame_->hideTitleBar(animated);
}

void FrameControls::setTitle(const std::string& title) {
    if (frame_) frame_->setTitle(title);
}

void FrameControls::showTitleBarBackButton(bool animated) {
    if (frame_) frame_->showTitleBarBackButton(animated);
}

void FrameControls::hideTitleBarBackButton(bool animated) {
    if (frame_) frame_->hideTitleBarBackButton(animated);
}

void FrameControls::showGlobalNavigation(bool animated) {
    if (frame_) frame_->showGlobalNavigation(animated);
}

void FrameControls::hideGlobalNavigation(bool animated) {
    if (frame_) frame_->hideGlobalNavigation(animated);
}

void FrameControls::showGlobalNavigationButtonBatch(GlobalNavigationButtonType button, int count) {
    if (frame_) frame_->getGlobalNavigation()->showGlobalNavigationButtonBatch(button, count);
}

void FrameControls::showGlobalNavigationButtonEnable(GlobalNavigationButtonType button, bool isEnabled) {
    if (frame_) frame_->getGlobalNavigation()->showGlobalNavigationButtonEnable(button, isEnabled);
}

void FrameControls::showGlobalNavigationButtonEffect(GlobalNavigationButtonType button, bool isShown) {
    if (frame_) frame_->getGlobalNavigation()->showGlobalNavigationButtonEffect(button, isShown);
}

GlobalNavigationButton* FrameControls::getGlobalNavigationButton(GlobalNavigationButtonType button) {
    return frame_ ? frame_->getGlobalNavigation()->getGlobalNavigationButton(button) : nullptr;
}
