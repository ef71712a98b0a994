/*
 * Builds a link that carries the text and asks the host to open it. Each kind of share differs
 * only in its link and failure text, except that `LINE` first checks that its app is there.
 */
#include "UtilClasses/Platform/Share.h"

#include "BuildSettings.h"
#include "UtilClasses/Platform/Platform.h"
#include "engine/base/Log.h"
#include "platform/Host.h"
#include "platform/Url.h"

using platform::url::encode;

namespace {
std::string mailField(const std::string& name, const std::string& value) {
    // An empty value leaves the whole field out, name included.
    return value.empty() ? "" : "&" + name + "=" + encode(value);
}
}  // namespace

bool Share::openURL(const std::string& url, const std::string& failureText) {
    return platform::Host::current().openURL(url, failureText);
}

bool LINE::sendMessage(const std::string& text) {
    // Without the app, the test ends here with false and the host is not asked to open the link.
    return Platform::isAppInstalled("LINE") && openURL(wrapURL(text), "LINEアプリをインストールしません");
}

std::string LINE::wrapURL(const std::string& text) const {
    return "line://msg/text/" + encode(text);
}

bool Mail::sendMessage(const std::string& text) {
    return openURL(wrapURL(text), "");
}

std::string Mail::wrapURL(const std::string& text) const {
    // Every field brings its own "&", so unset ones leave no gap: with only a subject, the query
    // is "?&subject=...&body=...".
    return "mailto:" + encode(to_, "@,") + "?" + mailField("bcc", bcc_) + mailField("cc", cc_) +
           mailField("subject", subject_) + "&body=" + encode(text);
}

bool Twitter::sendMessage(const std::string& text) {
    return openURL(wrapURL(text), "Twitter is not installed.");
}

std::string Twitter::wrapURL(const std::string& text) const {
    return engine::format("http://%s/intent/tweet?text=%s", settings::kTwitterHost, encode(text).c_str());
}
