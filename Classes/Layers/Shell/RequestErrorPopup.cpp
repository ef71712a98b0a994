/*
 * Shows an error message in a fixed layout that closes only through its OK button.
 */
#include "Layers/Shell/RequestErrorPopup.h"

bool RequestErrorPopup::initWithMessage(const std::string& message) {
    if (!initByTemplate(400, "エラー")) return false;
    hideCloseButton();
    addByJSON("layout/common/request_error.json", withPlaceholders({message}));
    closeOnTap(kOKButton);
    return true;
}
