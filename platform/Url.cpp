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
    if (host.empty()) return scheme + ":" + rest;
    return scheme + "://" + (userInfo.empty() ? "" : userInfo + "@") + host + rest;
}

Parts parse(std::string_view url) {
    Parts parts;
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
        if (const auto at = authority.rfind('@'); at != kNowhere) {
            parts.userInfo = authority.substr(0, at);
            authority.remove_prefix(at + 1);
        }
        parts.host = lowered(authority);
    }
    parts.rest = url;
    return parts;
}

std::string encode(std::string_view text, std::string_view kept) {
    constexpr std::string_view kUnreserved = "-._~";
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string result;
    for (const unsigned char c : text) {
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
    auto parts = parse(url.substr(0, url.find_first_of("?#")));
    parts.userInfo.clear();
    return parts.text();
}

}  // namespace platform::url
