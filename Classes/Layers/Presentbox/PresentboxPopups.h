#pragma once

// The present box's notices, made apart from the screen: each opens its popup and wires what closes it.

#include "Models/Present/PresentModel.h"
#include "UtilClasses/Prelude.h"

class AvatarItemModel;
class Popup;

namespace presentbox_popups {

/// A receipt, closed by its own button only.
Popup* openResult(const std::string& message);
/// A receipt of avatars, with a way to the room.
Popup* openAvatarResult(const std::string& message, std::function<void()> toRoom);
void openFailure(const char* title, const char* message);
/// That a partner's clothes wait for the partner; `item` is null for a batch.
void openPrinceAvatarNotice(const AvatarItemModel* item);
/// Asks whether to throw the present away.
void openTrash(const std::string& name, std::function<void()> trash);
/// What did not fit into the storage of either side, with the offer of more: `expand` is told which sides lack room.
Popup* openStorageShortage(const RefList<PresentModel>& failed, bool allowsBanner,
                           std::function<void(bool lacksRoom, bool lacksGarden)> expand);

}  // namespace presentbox_popups
