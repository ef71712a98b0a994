#pragma once

#include "UtilClasses/Prelude.h"

class Navigator;

/// Acts on the links "application://?func=NAME&..." of pages, banners and scripts.
class ApplicationFunctionHandler {
public:
    using Params = std::vector<std::vector<std::string>>;

    /// False, with nothing done, for any other address, for an unknown function and without a scene. `scene` is the
    /// navigator of what shows the link: a page's, a banner's or a story's scene.
    static bool handleURL(const std::string& url, Navigator* scene);
    /// Whether the link will bring another screen of `scene` in place of its current one.
    static bool leavesScreen(const std::string& url, const Navigator* scene);
    /// The items of the query, each split at its "=". Nothing is decoded, and empty pieces are dropped.
    static Params getParams(const std::string& url);

    /// Opens the game's page in the store.
    static void reviewReminder();
    /// Only for web addresses.
    static void openURLWithBrowser(const std::string& url);
    static void copyTextToClipboard(const std::string& text);
    static void sendMail(const std::string& link);
};
