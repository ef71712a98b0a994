#pragma once

#include <string>

/// Where the game's servers and pages are: the build settings, unless `moveTo` has sent them all elsewhere.
class ServerAddresses {
public:
    /// Gives every address the scheme, host and port of `serverUrl`, as --server does; the empty text undoes that.
    static void moveTo(const std::string& serverUrl);

    // Bases without a closing slash.
    static std::string gameServer();
    static std::string webSite();
    static std::string staticPages();
    static std::string newsPages();
    /// Carries a user name and a password.
    static std::string layoutServer();
    /// Carries a user name and a password.
    static std::string debugFileServer();
    /// Ends in "api/v1/".
    static std::string promotionService();

    // Whole pages.
    static std::string officialSite();
    static std::string inquiryForm();
    static std::string noticesPage();
    static std::string appDownloadPage();
    static std::string storePage();

    /// Whether `url` lies on one of the hosts that serve the game's own pages.
    static bool isOwnSite(const std::string& url);
};
