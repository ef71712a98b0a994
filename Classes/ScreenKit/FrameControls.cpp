/*
 * Passes each operation of the common frame on to whatever frame `getCommonFrame` returns at that
 * moment. The pointer is asked for anew in every call and never stored, so no stale frame can be
 * reached through this class. While there is none, the void operations drop the call and the one
 * getter returns null. Nothing is queued: a call dropped this way is not made up for when a frame
 * appears later.
 */
#include "ScreenKit/FrameControls.h"

#include "ScreenKit/CommonFrame.h"

// The frame is looked up once and tested in the same statement, so the pointer that was tested is
// the one called. The other void operations follow this form, and a new one should too.
void FrameControls::showAllCommons(bool animated) {
    if (CommonFrame* frame = getCommonFrame()) frame->showAllCommons(animated);
}

void FrameControls::hideAllCommons(bool animated) {
    if (CommonFrame* frame = getCommonFrame()) frame->hideAllCommons(animated);
}

void FrameControls::showStatusAreaAndTitleBar(bool animated) {
    if (CommonFrame* frame = getCommonFrame()) frame->showStatusAreaAndTitleBar(animated);
}

void FrameControls::hideStatusAreaAndTitleBar(bool animated) {
    if (CommonFrame* frame = getCommonFrame()) frame->hideStatusAreaAndTitleBar(animated);
}

void FrameControls::showStatusArea(bool animated) {
    if (CommonFrame* frame = getCommonFrame()) frame->showStatusArea(animated);
}

void FrameControls::hideStatusArea(bool animated) {
    if (CommonFrame* frame = getCommonFrame()) frame->hideStatusArea(animated);
}

void FrameControls::updateStatusArea(bool animated) {
    if (CommonFrame* frame = getCommonFrame()) frame->updateStatusArea(animated);
}

void FrameControls::updateSelectCharacterImage() {
    if (CommonFrame* frame = getCommonFrame()) frame->updateSelectCharacterImage();
}

void FrameControls::showMenuEnable(bool isEnabled) {
    if (CommonFrame* frame = getCommonFrame()) frame->showMenuEnable(isEnabled);
}

void FrameControls::showMenuEffect(bool isShown) {
    if (CommonFrame* frame = getCommonFrame()) frame->showMenuEffect(isShown);
}

void FrameControls::updateMenuNotReadCount() {
    if (CommonFrame* frame = getCommonFrame()) frame->updateMenuNotReadCount();
}

void FrameControls::showTitleBar(bool animated) {
    if (CommonFrame* frame = getCommonFrame()) frame->showTitleBar(animated);
}

void FrameControls::hideTitleBar(bool animated) {
    if (CommonFrame* frame = getCommonFrame()) frame->hideTitleBar(animated);
}

// The title goes straight to the frame and no copy stays here, so a title given while there is no
// frame is lost.
void FrameControls::setTitle(const std::string& title) {
    if (CommonFrame* frame = getCommonFrame()) frame->setTitle(title);
}

void FrameControls::showTitleBarBackButton(bool animated) {
    if (CommonFrame* frame = getCommonFrame()) frame->showTitleBarBackButton(animated);
}

void FrameControls::hideTitleBarBackButton(bool animated) {
    if (CommonFrame* frame = getCommonFrame()) frame->hideTitleBarBackButton(animated);
}

void FrameControls::showGlobalNavigation(bool animated) {
    if (CommonFrame* frame = getCommonFrame()) frame->showGlobalNavigation(animated);
}

void FrameControls::hideGlobalNavigation(bool animated) {
    if (CommonFrame* frame = getCommonFrame()) frame->hideGlobalNavigation(animated);
}

// `count` is handed on as given, with no range check or clamping here; zero and negative values
// reach the frame too.
void FrameControls::showGlobalNavigationButtonBatch(GlobalNavigationButtonType button, int count) {
    if (CommonFrame* frame = getCommonFrame()) frame->showGlobalNavigationButtonBatch(button, count);
}

void FrameControls::showGlobalNavigationButtonEnable(GlobalNavigationButtonType button, bool isEnabled) {
    if (CommonFrame* frame = getCommonFrame()) frame->showGlobalNavigationButtonEnable(button, isEnabled);
}

void FrameControls::showGlobalNavigationButtonEffect(GlobalNavigationButtonType button, bool isShown) {
    if (CommonFrame* frame = getCommonFrame()) frame->showGlobalNavigationButtonEffect(button, isShown);
}

// The result can be null, so a caller has to test it before use, even for a valid button type.
GlobalNavigationButton* FrameControls::getGlobalNavigationButton(GlobalNavigationButtonType button) {
    CommonFrame* frame = getCommonFrame();
    // Unlike the void operations, this one owes its caller a value, hence null in place of a
    // skipped call.
    return frame ? frame->getGlobalNavigationButton(button) : nullptr;
}
