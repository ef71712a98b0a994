#include <gtest/gtest.h>

#include "Layers/Status/LayerStatusSelf.h"

namespace {

// The guide's words are master text, so nothing in them or in the name may be read as a format.
TEST(StatusGreetingTest, OnlyTheFirstPlaceholderTakesTheNameAndNothingIsFormatted) {
    struct Case {
        const char* text;
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {"これが%sのステータスだ。", "リリア", "これがリリアのステータスだ。"},
        {"%sと%s", "A", "Aと%s"},
        {"100%の力で%d回", "リリア", "100%の力で%d回"},
        {"%sさん", "%s%n", "%s%nさん"},
    };
    for (const Case& c : cases) EXPECT_EQ(LayerStatusSelf::greetingFor(c.text, c.name), c.expected) << c.text;
}

}  // namespace
