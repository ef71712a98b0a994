/*
 * Puts the question in a popup; the execute button clears the cache, hides the popup and then
 * tells the opener through didClearCache_.
 */
#include "Layers/Settings/PopupClearCache.h"

#include "BaseClasses/Tags.h"
#include "UtilClasses/CommonUtility.h"
#include "layouts/shell/shell.h"

using Layout = popups::settings_and_help::PopupClearCache;

bool PopupClearCache::init() {
    constexpr char kTitle[] = "キャッシュクリア";
    if (!initByTemplate(templateHeight(Layout::kSize, kTitle), kTitle)) return false;
    hideCloseButton();
    CommonUtility::prepareToClearCache();
    addByJSON(Layout::kPath);
    closeOnTap(Layout::kCancel);
    onTap(this, Layout::kExecute, [this] { didTapBtnExecute(); });
    return true;
}

void PopupClearCache::didTapBtnExecute() {
    CommonUtility::clearCache();
    hide();
    // An empty std::function throws when called, so the callback is tested first.
    if (didClearCache_) didClearCache_();
}
