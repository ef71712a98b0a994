/*
 * Lets the player change her name, her introduction and the avatar shown first, and adds that
 * avatar to the answer of "mypage"; each request is checked before its value is stored in Profile
 * or StatusPage.
 */
#include "server/features/StatusPage.h"

#include "server/features/Profile.h"
#include "server/features/TextRules.h"

namespace server {
namespace {

Json changeName(Call& call) {
    const std::string name = call.text(param::kName);
    // Stands before the assignment, so that a refused name leaves the old one in place.
    require(isAcceptableText(name, call.masters, text_rules::kName), "この名前は使えません。");
    call.state<Profile>().nickname = name;
    return Json::object();
}

Json changeIntroduction(Call& call) {
    const std::string text = call.text(param::kIntroduction);
    require(isAcceptableText(text, call.masters, text_rules::kIntroduction), "このメッセージは使えません。");
    call.state<Profile>().introduction = text;
    return Json::object();
}

Json switchAvatar(Call& call) {
    const int type = call.number(param::kAvatarType);
    // With the default of kRoom, this keeps the stored type to one of two values, which "mypage"
    // then sends as it is.
    if (type != StatusPage::kRoom && type != StatusPage::kGarden) throw GameError::badRequest();
    call.state<StatusPage>().avatarType = type;
    return Json::object();
}

/// A regular player has already said something of herself.
void setUp(Call& call, Preset preset) {
    if (preset == Preset::Regular) call.state<Profile>().introduction = "薔薇の世話が日課です。よろしくお願いします。";
}

}  // namespace

void addStatusPageRules(Rules& rules) {
    rules.section<StatusPage>();
    rules.onNewAccount(setUp);
    rules.action("changeName", changeName);
    rules.action("introduction", changeIntroduction);
    rules.action("avatarSwitch", switchAvatar);
    rules.after("mypage",
                [](Call& call, Json& answer) { answer[out::kAvatarType] = call.state<StatusPage>().avatarType; });
}

}  // namespace server
