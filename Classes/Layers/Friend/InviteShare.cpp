/*
 * Puts one invitation text on the player record for every channel, and wires a foot layout's
 * buttons to copying the code or inviting through a channel. makeInvitation writes the texts
 * before it builds the Invitation, which is then handed to wireShareButtons.
 */
#include "Layers/Friend/InviteShare.h"

#include "BaseClasses/Tags.h"
#include "Models/ModelManager.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/CommonUtility.h"
#include "engine/scene/LayerColor.h"
#include "layouts/friend/invitation.h"

namespace invite_share {
namespace {

using Bottom = layout::friend_::InvitationBottom;
using Details = layout::friend_::InvitationBottomDetails;
// wireShareButtons uses the tags of Bottom for either layout, so a tag that differed would reach
// the wrong button; the build stops instead.
static_assert(Bottom::kCopy == Details::kCopy && Bottom::kLine == Details::kLine &&
              Bottom::kTwitter == Details::kTwitter && Bottom::kMail == Details::kMail);

/// The one text of every channel: the shortest limit, a post's 140 full-width characters, leaves it room for the code.
constexpr char kShareText[] =
    "ドルヴェル王国の宮廷恋物語『Dorvel Revuda Vezoru』で、いっしょに白薔薇の恋を楽しみませんか？"
    "はじめてゲームを始めるときに、招待コード「INVITE_CODE」を入力してね。";

}  // namespace

void lieOnWhite(engine::Node* screen, Size size) {
    screen->addChild(engine::LayerColor::create(engine::color::kWhite, size.width, size.height), 0);
}

void writeShareTexts() {
    UserModel* user = ModelManager::getInstance()->getUserModel();
    user->setGLTwitterText(kShareText);
    user->setGLLineText(kShareText);
    user->setGLMailText(kShareText);
    user->setAppTwitterText(kShareText);
    user->setAppLineText(kShareText);
    user->setAppMailText(kShareText);
}

Invitation makeInvitation() {
    writeShareTexts();
    return Invitation();
}

void wireShareButtons(engine::Node* layout, const Invitation& invitation) {
    // Read once while wiring: the copy button keeps this value for its later taps.
    const std::string code = ModelManager::getInstance()->getUserModel()->getInviteId();
    onTap(layout, Bottom::kCopy, [code] { CommonUtility::copyToClipboard(code); });
    constexpr std::pair<int, invitationType> kChannels[] = {
        {Bottom::kLine, invitationType::Line},
        {Bottom::kTwitter, invitationType::Twitter},
        {Bottom::kMail, invitationType::Mail},
    };
    // Each callback keeps its own copy of the invitation, so the caller's need not outlive this
    // call.
    for (const auto& [tag, type] : kChannels) onTap(layout, tag, [invitation, type] { invitation.invite(type); });
}

}  // namespace invite_share
