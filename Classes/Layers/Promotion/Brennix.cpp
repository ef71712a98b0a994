/*
 * Asks the promotion service for one entry once the node's enter transition has finished, and
 * shows it as a banner to tap. request sends the query, callback retries or reads the reply, and
 * showRoundBanner builds the banner, whose tap pushes a web screen onto the navigator.
 */
#include "Layers/Promotion/Brennix.h"

#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"
#include "ScreenKit/BaseLayerMain.h"
#include "ScreenKit/Navigator.h"
#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/JsonUtils.h"
#include "UtilClasses/Network/KRTHttpClient.h"
#include "UtilClasses/Network/ServerAddresses.h"
#include "UtilClasses/Print.h"
#include "layouts/shell/shell.h"
#include "platform/Url.h"

namespace {

using Layout = layout::promotion::Banner;
constexpr int kMostRetries = 3;
constexpr char kProduct[] = "wdn";
constexpr char kPlatform[] = "gl";

// Encoded because it goes into the query strings of both the request and the landing page.
std::string deviceId() {
    return platform::url::encode(CommonUtility::getUUID());
}

}  // namespace

Brennix::Brennix(Navigator* scene) : scene_(scene) {}

bool Brennix::init() {
    setAnchorPoint(anchor::kMiddle);
    setContentSize(kSize);
    return true;
}

void Brennix::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    request();
}

void Brennix::request() {
    // Kept in a member, since callback sends its retries through the same client.
    client_ = KRTHttpClient::create();
    client_->get(
        ServerAddresses::promotionService() + "round/get/shuffle.json",
        engine::format("content=%s&platform=%s&uuid=%s", kProduct, kPlatform, deviceId().c_str()),
        VQHttpRequest::ThreadType::Main,
        engine::guarded(this, [this](const std::string&, long, const std::vector<char>* body) { callback(body); }));
}

void Brennix::callback(const std::vector<char>* body) {
    if (!body) {
        // The counter passes at 0, 1 and 2 and stops at 3, which makes four requests at most with
        // the first.
        if (retryCount_++ < kMostRetries) client_->retry();
        return;
    }
    const std::string text(body->begin(), body->end());
    LOG("レスポンス: %s", text.c_str());
    const VariantMap round = getMap(JsonUtils::getMapFromJsonString(text), "content");
    // The code and the picture are required; the text is not.
    if (!has(round, "code") || !has(round, "round_img_url")) return;
    showRoundBanner(getString(round, "code"), getString(round, "round_img_url"), getString(round, "round_text"));
}

void Brennix::showRoundBanner(const std::string& code, const std::string& imageUrl, const std::string& text) {
    // A node that enters again asks again, so an earlier banner may still be here.
    removeAllChildren();
    // The text and the picture's address fill the placeholders in this order. A GIF is asked for
    // as a PNG: banner.gif becomes banner.png.
    auto* banner = UIGenerator::create(
        Layout::kPath, withPlaceholders({text, CommonUtility::getReplaceString(imageUrl, "gif", "png")}));
    addChild(banner);
    Node* button = findByTag(banner, Layout::kBanner);
    if (!button) return;

    const std::string page = engine::format("%s/round/appgl/%s/index.html?uuid=%s&platform=%s&ref=%s",
                                            ServerAddresses::staticPages().c_str(), platform::url::encode(code).c_str(),
                                            deviceId().c_str(), kPlatform, "eventtop");
    onTap(button, [this, page] {
        // The navigator is held weakly, and the tap does nothing once it is gone.
        if (Navigator* scene = scene_) scene->pushLayer(LayerType::BrennixTop, {{"url", page}});
    });
}
