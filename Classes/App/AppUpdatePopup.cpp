/*
 * Fills the shared blocking notice with the texts of the update request and adds a button that
 * opens the given address in the browser.
 */
#include "App/AppUpdatePopup.h"

#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Tags.h"
#include "UtilClasses/CommonUtility.h"
#include "layouts/shell/shell.h"

bool AppUpdatePopup::initWithUrl(const std::string& url) {
    using Notice = layout::shell::AppUpdate;
    if (!initNotice<Notice>(
            "アップデートのお知らせ",
            "いつもご利用いただきありがとうございます。より快適に楽しくご利用いただくために、アプリを最新"
            "のバージョンにアップデートをお願いいたします。",
            "お前にまた逢いたい。\n楽しみに待っているからな。")) {
        return false;
    }
    auto* button = KRTButton::create("common/button/common_button_update.png");
    // The address is captured by value, as the tap comes long after the reference may have ended.
    onTap(button, [url] { CommonUtility::openURLWithBrowser(url); });
    addAt(Notice::kPath, Notice::kUpdate, button);
    return true;
}
