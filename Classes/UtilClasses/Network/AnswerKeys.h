#pragma once

#include "ProtocolAnswers.h"

/// The keys of the server's answers, as the stores read them: `out::kFriendSearchCode` and so on, generated from the
/// protocol table by which the server writes them, so that a key renamed there is renamed on both sides. A stored
/// table's columns keep their own names, each read from the answer by its key (`{"chara_id", out::kCharaMstId}`).
namespace out = protocol::out;
