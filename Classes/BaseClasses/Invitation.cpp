/*
 * Puts the player's invite code into the text for the chosen service and passes it to that
 * service's sender. If the sender reports failure, a popup with a message for that service
 * appears.
 */
#include "BaseClasses/Invitation.h"

#include "BaseClasses/Popup.h"
#include "Models/ModelManager.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/Platform/Share.h"
#include "UtilClasses/StrUtils.h"
#include "layouts/common/common.h"

namespace {

const char* errorMessageOf(invitationType type) {
    switch (type) {
        case invitationType::Line: return "LINEがインストール\nされていないようです。";
        case invitationType::Mail: return "メールがインストール\nされていないようです。";
        case invitationType::Twitter: return "Twitterがインストール\nされていないようです。";
    }
    // Reached only by a value outside the three enumerators.
    return "";
}

}  // namespace

// The code is read through user_, which works because user_ is declared first and members are
// initialised in that order.
Invitation::Invitation() : user_(ModelManager::getInstance()->getUserModel()), inviteCode_(user_->getInviteId()) {}

void Invitation::invite(invitationType type) const {
    // Takes the text by value, so the placeholder is replaced in a copy.
    const auto withCode = [this](std::string text) {
        StrUtils::ReplaceStringInPlace(text, "INVITE_CODE", inviteCode_);
        return text;
    };
    // Starts as false, so a type that matches no case also ends in the error popup.
    bool isSent = false;
    switch (type) {
        case invitationType::Line: isSent = LINE().sendMessage(withCode(user_->getGLLineText())); break;
        case invitationType::Mail: isSent = Mail().sendMessage(withCode(user_->getGLMailText())); break;
        case invitationType::Twitter: isSent = Twitter().sendMessage(withCode(user_->getGLTwitterText())); break;
    }
    if (!isSent) promptError(type);
}

void Invitation::promptError(invitationType type) {
    using Layout = layout::EmptyPrompt;
    Popup* popup =
        Popup::createFromJsonFile(Layout::kPath, true, withChangeableSize(Layout::kSize, {errorMessageOf(type)}));
    popup->show();
    popup->hideCloseButton();
    popup->closeOnTap(Layout::kOk);
}
