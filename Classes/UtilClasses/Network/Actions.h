#pragma once

#include "Protocol.h"

/// The name of every action that the game asks of the server, as a request spells it and as the store of its answer
/// is registered under (`stores(action::kStatus, ...)`): `action::kAddBlacklist` and so on, generated from the protocol
/// table that the server builds from too. The requests that carry data are built beside the model that reads their
/// answer (`Models/Friend/FriendRequests.h`, ...), with the keys of `protocol::key`.
namespace action {

using namespace protocol::action;

}  // namespace action
