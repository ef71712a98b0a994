#pragma once

// The story screen's questions and notices, made apart from the screen: each opens its popup and wires its buttons.

#include <functional>
#include <string>

class Popup;

namespace story_popups {

/// For a ticket read halfway: from the start, or from where the player left it.
void openResume(std::function<void()> fromStart, std::function<void()> resume);
/// The choice of whose eyes to read the next part through, with the partner's name in its title.
void openViewpoint(std::function<void(bool isHis, Popup* question)> chosen);
/// Asks again before the viewpoint is sent.
void openViewpointConfirm(bool isHis, std::function<void()> ok);
/// That the ticket cannot be read; `then` follows the player's answer.
void showUnreadable(std::function<void()> then);

}  // namespace story_popups
