/*
 * Gives the addresses of the game's servers and pages from the build settings, or moved to another
 * server once `moveTo` has been called. Each call works its address out afresh through `located`,
 * so one handed out before a move stays as it was.
 */
#include "UtilClasses/Network/ServerAddresses.h"

#include <algorithm>

#include "BuildSettings.h"
#include "platform/Url.h"

namespace {

// While its host is empty, the settings apply unchanged.
platform::url::Parts movedTo;

std::string located(const char* setting) {
    if (movedTo.host.empty()) return setting;
    // Only the scheme and host are replaced: a setting with host A and path "/news" becomes host B
    // with "/news".
    auto parts = platform::url::parse(setting);
    parts.scheme = movedTo.scheme;
    parts.host = movedTo.host;
    return parts.text();
}

}  // namespace

void ServerAddresses::moveTo(const std::string& serverUrl) {
    movedTo = platform::url::parse(serverUrl);
}

std::string ServerAddresses::gameServer() {
    return located(settings::kServerUrl);
}

std::string ServerAddresses::webSite() {
    return located(settings::kWebSiteUrl);
}

std::string ServerAddresses::staticPages() {
    return located(settings::kStaticPagesUrl);
}

std::string ServerAddresses::newsPages() {
    return located(settings::kNewsPagesUrl);
}

std::string ServerAddresses::layoutServer() {
    return located(settings::kLayoutServerUrl);
}

std::string ServerAddresses::debugFileServer() {
    return located(settings::kDebugFileServerUrl);
}

std::string ServerAddresses::promotionService() {
    return located(settings::kPromotionServiceUrl);
}

std::string ServerAddresses::officialSite() {
    return located(settings::kOfficialSiteUrl);
}

std::string ServerAddresses::inquiryForm() {
    return located(settings::kInquiryFormUrl);
}

std::string ServerAddresses::noticesPage() {
    return located(settings::kNoticesPageUrl);
}

std::string ServerAddresses::appDownloadPage() {
    return located(settings::kAppDownloadPageUrl);
}

std::string ServerAddresses::storePage() {
    return located(settings::kStorePageUrl);
}

bool ServerAddresses::isOwnSite(const std::string& url) {
    const auto page = platform::url::parse(url);
    // Made from the current addresses, so after a move the new host counts and the settings' hosts
    // no longer do. The host must match as a whole, so a subdomain of a listed site is refused;
    // the path plays no part.
    const std::string sites[] = {gameServer(), webSite(), staticPages(), newsPages(), noticesPage()};
    return page.isWeb() &&
           std::ranges::any_of(sites, [&](const auto& site) { return platform::url::parse(site).host == page.host; });
}
