/*
 * Splits web addresses into parts, joins them again, resolves links against a page and handles
 * percent-encoding. `parse` is the base of the rest: `resolve` and `forLog` change the parts it
 * returns and rebuild the address with `Parts::text`.
 */
#include "platform/Url.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace platform::url {
namespace {

constexpr auto kNowhere = std::string_view::npos;

std::string lowered(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), [](unsigned char c) { return std::tolower(c); });
    return result;
}

}  // namespace

std::string Parts::text() const {
    if (scheme.empty()) return rest;
    // Without a host the slashes are left out, as in a "mailto:" link.
    if (host.empty()) return scheme + ":" + rest;
    return scheme + "://" + (userInfo.empty() ? "" : userInfo + "@") + host + rest;
}

Parts parse(std::string_view url) {
    Parts parts;
    // The colon ends a scheme only if it comes before any slash, query or fragment, so "/a:b"
    // stays a relative address.
    const auto colon = url.find_first_of(":/?#");
    if (colon != kNowhere && url[colon] == ':') {
        parts.scheme = lowered(url.substr(0, colon));
        url.remove_prefix(colon + 1);
    }
    if (!parts.scheme.empty() && url.starts_with("//")) {
        url.remove_prefix(2);
        // Browsers read a backslash as a slash, so it must not pass for part of a user name.
        auto authority = url.substr(0, url.find_first_of("/\\?#"));
        url.remove_prefix(authority.size());
        // The last "@" divides, so "a@b@h" gives the host "h".
        if (const auto at = authority.rfind('@'); at != kNowhere) {
            parts.userInfo = authority.substr(0, at);
            authority.remove_prefix(at + 1);
        }
        parts.host = lowered(authority);
    }
    parts.rest = url;
    return parts;
}

std::string resolve(std::string_view base, std::string_view link) {
    if (!parse(link).scheme.empty()) return std::string(link);
    auto parts = parse(base);
    if (link.starts_with("//")) return parts.scheme + ":" + std::string(link);

    std::string& path = parts.rest;
    const bool isSamePage = link.empty() || link.starts_with('#');
    // An empty or "#" link keeps the page's query; any other link drops it.
    path = path.substr(0, path.find_first_of(isSamePage ? "#" : "?#"));
    if (path.empty()) path = "/";
    if (link.starts_with('/')) {
        path.clear();
    } else if (!isSamePage && !link.starts_with('?')) {
        path.erase(path.rfind('/') + 1);
        // Path "/a/b" was cut to "/a/" above. For "../c" the search starts before the closing
        // slash, leaving "/" and then "/c". At the root, "../" is dropped without effect.
        for (; link.starts_with("./") || link.starts_with("../"); link.remove_prefix(link.find('/') + 1)) {
            if (link[1] == '.' && path.size() > 1) path.erase(path.rfind('/', path.size() - 2) + 1);
        }
    }
    path += link;
    return parts.text();
}

std::string encode(std::string_view text, std::string_view kept) {
    constexpr std::string_view kUnreserved = "-._~";
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string result;
    for (const unsigned char c : text) {
        // The range check keeps `isalnum` from accepting non-ASCII bytes under some locale.
        if ((c < 0x80 && std::isalnum(c)) || kUnreserved.find(c) != kNowhere || kept.find(c) != kNowhere) {
            result += static_cast<char>(c);
        } else {
            result += {'%', kDigits[c >> 4], kDigits[c & 0xF]};
        }
    }
    return result;
}

std::string decode(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        // Both digits must be present and hexadecimal, or the percent sign is copied as it stands:
        // "%41" gives "A", "%4G" stays.
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            result += static_cast<char>(byte);
            i += 2;
        } else {
            result += text[i];
        }
    }
    return result;
}

std::string forLog(std::string_view url) {
    // Cutting first keeps the query and fragment out of `rest`.
    auto parts = parse(url.substr(0, url.find_first_of("?#")));
    parts.userInfo.clear();
    return parts.text();
}

}  // namespace platform::url
