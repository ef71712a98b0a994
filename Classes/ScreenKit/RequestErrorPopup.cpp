/*
 * Builds the error notice from its layout, with the height taken from the layout's size and the
 * title.
 */
#include "ScreenKit/RequestErrorPopup.h"

#include "layouts/shell/shell.h"

using Layout = layout::common::RequestError;

bool RequestErrorPopup::initWithMessage(const std::string& message) {
    constexpr char kTitle[] = "エラー";
    if (!initByTemplate(templateHeight(Layout::kSize, kTitle), kTitle)) return false;
    // With the close button hidden, the layout's own back button is wired up to close the popup.
    hideCloseButton();
    addByJSON(Layout::kPath, withPlaceholders({message}));
    closeOnTap(Layout::kBack);
    return true;
}
