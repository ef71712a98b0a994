/*
 * A notice that asks the player to update the app: it fills the shared blocking notice with fixed
 * texts and places, then adds one button that opens the given address in the browser.
 */
#include "Layers/Shell/AppUpdatePopup.h"

#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Tags.h"
#include "UtilClasses/CommonUtility.h"

bool AppUpdatePopup::initWithUrl(const std::string& url) {
    if (!initNotice({.height = 750, .textY = 450, .textMargin = 55, .narratorY = 200}, "アップデートのお知らせ",
                    "いつもご利用いただきありがとうございます。より快適に楽しくご利用いただくために、アプリを最新のバー"
                    "ジョンにアップデートをお願いいたします。",
                    "お前にまた逢いたい。\n楽しみに待っているからな。")) {
        return false;
    }
    auto* button = KRTButton::create("common/button/common_button_update.png");
    button->setAnchorPoint(anchor::kBottom);
    button->setPosition(kMiddleX, 10);
    // The lambda keeps its own copy of `url`, since a tap comes long after this method and its
    // reference argument have gone.
    onTap(button, [url] { CommonUtility::openURLWithBrowser(url); });
    addPart(button);
    return true;
}
