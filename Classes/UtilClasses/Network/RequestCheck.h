#pragma once

#include "Protocol.h"
#include "UtilClasses/Prelude.h"

/// Holds a request ({"action", "data"}) to the protocol table before it leaves, as the server holds it after: the
/// action must be the table's, and every key one that the action reads, of its type and within its bounds. The rule
/// of a text that a player types is the input's to apply, which knows which of them holds (a request's message or a
/// message to a friend).
namespace request_check {

struct Faults {
    /// What the game's own code decides: an action or a key that the table does not hold, a value of another type, a
    /// parameter left out. Any of these is a fault of the game.
    std::vector<std::string> shape;
    /// A value out of its key's bounds: what a player's input can bring about, and what the server would refuse.
    std::vector<std::string> bounds;

    bool none() const { return shape.empty() && bounds.empty(); }
};

Faults faultsOf(const Variant& request);

/// Whether `value` keeps to the type and the bounds of `key`. The game sends some numbers as digits.
bool fits(const protocol::Key& key, const Variant& value);

}  // namespace request_check
