#pragma once

#include <string>
#include <string_view>

/// Reading and writing of web addresses, for the game and the hosts alike.
namespace platform::url {

/// scheme://userInfo@host/rest
struct Parts {
    /// In lower case; empty for a relative address.
    std::string scheme;
    std::string userInfo;
    /// In lower case, with its port.
    std::string host;
    /// The path, the query and the fragment.
    std::string rest;

    bool isWeb() const { return (scheme == "http" || scheme == "https") && !host.empty(); }
    std::string text() const;
};

Parts parse(std::string_view url);
/// The address that `link` means on the page at `base`.
std::string resolve(std::string_view base, std::string_view link);

/// Percent-encodes everything but letters, digits, "-._~" and the characters of `kept`.
std::string encode(std::string_view text, std::string_view kept = {});
std::string decode(std::string_view text);

/// `url` without its credentials, query and fragment, any of which may identify the player.
std::string forLog(std::string_view url);

}  // namespace platform::url
