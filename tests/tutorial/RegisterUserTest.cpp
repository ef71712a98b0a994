/*
 * Taps the random-name button of the registration popup, reads the suggestion from the one text
 * field open on the recording host, and checks that a name comes again only after the whole list
 * was used.
 */
#include <set>

#include "Layers/Tutorial/PopupRegisterUser.h"
#include "tests/popups/PopupsTest.h"
#include "tests/support/RecordingHost.h"

namespace {

constexpr int kRandomButton = 103;

using RegisterUserTest = PopupsTest;

TEST_F(RegisterUserTest, EverySuggestedNameComesOnceBeforeAnyComesAgain) {
    test::RecordingHost host;
    writeFile("tutorial/json/user_register.json",
              R"({"nicknames": [{"nickname": "ロゼ"}, {"nickname": "ミラ"}, {"nickname": "エマ"}]})");
    const RefPtr<PopupRegisterUser> popup = opened(PopupRegisterUser::create(17));
    const auto suggest = [&] {
        tapTag(popup, kRandomButton);
        EXPECT_EQ(host.fields.size(), 1u);
        return host.fields.empty() ? std::string() : host.fields.begin()->second.text;
    };

    // Three taps for three names: a full set means none came twice within the round.
    for (int round = 0; round < 2; ++round) {
        std::set<std::string> names;
        for (int tap = 0; tap < 3; ++tap) names.insert(suggest());
        EXPECT_EQ(names, (std::set<std::string>{"ロゼ", "ミラ", "エマ"})) << "round " << round;
    }
    popup->removeFromParent();
}

}  // namespace
