#pragma once

class FrameControls;

/// The news that the friends' button of the navigation counts: new friends, new requests to the player and unread
/// messages. Sent requests are not news.
namespace friend_badge {

int countNews();
void show(FrameControls& frame);

}  // namespace friend_badge
