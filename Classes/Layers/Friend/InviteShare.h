#pragma once

#include "BaseClasses/Invitation.h"
#include "UtilClasses/Prelude.h"
#include "engine/scene/Node.h"

/// What the invitation screens share: the player's code and the words sent with it, and the buttons that pass it on.
namespace invite_share {

/// The invitation screens lie on plain white, under everything of theirs, rather than on the game's patterned
/// background.
void lieOnWhite(engine::Node* screen, Size size);
/// Sets the words of each channel on the player record.
void writeShareTexts();
/// Sets the words of each channel, and gives the code to send.
Invitation makeInvitation();
/// The copy button and the three channels of a foot layout.
void wireShareButtons(engine::Node* layout, const Invitation& invitation);

}  // namespace invite_share
