/*
 * Sends an invitation through each channel and reads back the text from the link that the
 * recording host caught. The text must carry the player's code, keep no unfilled mark and stay
 * within the channel's length. The code is set on the user model before the invitation is made,
 * since the invitation takes no arguments.
 */
#include "Layers/Friend/InviteShare.h"

#include <utf8cpp/utf8.h>

#include "Models/ModelManager.h"
#include "Models/User/UserModel.h"
#include "platform/Url.h"
#include "tests/support/RecordingHost.h"

namespace {

using testing::HasSubstr;
using testing::Not;

/// The text that a link hands its app: the rest of the link after the first of these marks.
std::string sharedText(const std::string& link) {
    for (const char* mark : {"line://msg/text/", "?text=", "&body="}) {
        // The text is cut out before decoding, so a mark that appears only once the text is
        // decoded cannot be taken for the link's own.
        if (const std::size_t at = link.find(mark); at != std::string::npos)
            return platform::url::decode(link.substr(at + std::string_view(mark).size()));
    }
    return "";
}

/// A post counts a full-width character twice.
int postWeight(const std::string& text) {
    int weight = 0;
    // `utf8::next` returns a code point and moves the iterator past it, so the loop has no step of
    // its own. "招待A" weighs 2 + 2 + 1 = 5.
    for (auto it = text.begin(); it != text.end();) weight += utf8::next(it, text.end()) < 0x80 ? 1 : 2;
    return weight;
}

TEST(InviteShare, EveryChannelSendsAnInvitationWithTheCodeWithinItsLength) {
    test::RecordingHost host;
    host.installedPackage = "jp.naver.line.android";
    UserModel* user = ModelManager::getInstance()->getUserModel();
    user->setInviteId("RV8K2Q7M");
    const Invitation invitation = invite_share::makeInvitation();

    constexpr std::pair<invitationType, int> kChannels[] = {
        {invitationType::Line, 10000},
        {invitationType::Twitter, 280},
        {invitationType::Mail, 10000},
    };
    for (const auto& [channel, limit] : kChannels) {
        // Drops the previous channel's link, so that the count of one below speaks for this
        // channel.
        host.openedLinks.clear();
        invitation.invite(channel);
        ASSERT_EQ(host.openedLinks.size(), 1u) << static_cast<int>(channel);
        const std::string text = sharedText(host.openedLinks.front());
        EXPECT_THAT(text, HasSubstr("Dorvel Revuda Vezoru"));
        EXPECT_THAT(text, HasSubstr("招待コード「RV8K2Q7M」"));
        EXPECT_THAT(text, Not(HasSubstr("INVITE_CODE")));
        EXPECT_THAT(text, Not(HasSubstr("@@@@@")));
        EXPECT_LE(postWeight(text), limit) << text;
    }
    // The other platform's texts are the same.
    for (const std::string& stored : {user->getAppLineText(), user->getAppTwitterText(), user->getAppMailText()})
        EXPECT_EQ(stored, user->getGLLineText());
    // The model manager is a singleton, and the invite code set here would otherwise stay for
    // later tests.
    ModelManager::destroyInstance();
}

}  // namespace
