/*
 * Checks how addresses are split, joined, escaped and shortened for logs, mostly by running tables
 * of input and expected output through the functions.
 */
#include "platform/Url.h"

#include <gtest/gtest.h>

namespace url = platform::url;

TEST(Url, FindsTheRealHost) {
    // A slash, backslash, ? or # ends the host, so an @ after one of them no longer marks what
    // stands before it as user info.
    const std::pair<const char*, const char*> cases[] = {
        {"HTTP://Game.Test:80/a", "game.test:80"},     {"http://game.test@evil.test/", "evil.test"},
        {"http://evil.test\\@game.test", "evil.test"}, {"http://evil.test#@game.test", "evil.test"},
        {"http://evil.test?@game.test", "evil.test"},  {"mailto:a@game.test", ""},
        {"/page?next=http://game.test", ""},
    };
    for (const auto& [address, host] : cases) EXPECT_EQ(url::parse(address).host, host) << address;
}

TEST(Url, ResolvesLinks) {
    const std::pair<const char*, const char*> cases[] = {
        {"c.html", "http://h/a/b/c.html"},
        {"../../.././c", "http://h/c"},
        {"/c", "http://h/c"},
        {"#end", "http://h/a/b/p?q=/x#end"},
        {"?r", "http://h/a/b/p?r"},
        {"//g/c", "http://g/c"},
        {"../c", "http://h/a/c"},
        {"application://?func=top", "application://?func=top"},
    };
    // The base's query holds a slash that must not count as a folder: c.html joins /a/b/, not
    // /a/b/p?q=/.
    for (const auto& [link, expected] : cases) EXPECT_EQ(url::resolve("http://h/a/b/p?q=/x#top", link), expected);
    EXPECT_EQ(url::resolve("http://h", "c"), "http://h/c");
}

TEST(Url, EncodesAndKeepsSecretsOutOfLogs) {
    EXPECT_EQ(url::encode("a b&あ%~"), "a%20b%26%E3%81%82%25~");
    // An escape that is cut short or not hexadecimal stays as it stands.
    EXPECT_EQ(url::decode("a%20b%E3%81%82%zz%2"), "a bあ%zz%2");
    EXPECT_EQ(url::forLog("http://user:secret@h/p?uuid=1#f"), "http://h/p");
}
