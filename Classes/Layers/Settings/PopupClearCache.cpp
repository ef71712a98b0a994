#include "Layers/Settings/PopupClearCache.h"

#include "BaseClasses/Tags.h"
#include "UtilClasses/CommonUtility.h"

namespace {

enum Tag { kCancelButton = 1060, kExecuteButton = 1070 };

}  // namespace

bool PopupClearCache::init() {
    if (!initByTemplate(400, "キャッシュクリア")) return false;
    hideCloseButton();
    addByJSON("popups/settings_and_help/popup_clear_cache.json");
    closeOnTap(kCancelButton);
    onTap(this, kExecuteButton, [this] { didTapBtnExecute(); });
    return true;
}

void PopupClearCache::didTapBtnExecute() {
    CommonUtility::clearCache();
    hide();
    if (didClearCache_) didClearCache_();
}
