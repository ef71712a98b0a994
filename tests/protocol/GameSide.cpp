// Built by ChangedTable.cmake against the header of a changed copy of the protocol table: the game's requests and
// text rules take what the copy says.
#include "Models/Friend/FriendRequests.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/TextRules.h"

static_assert(text_rules::kRequestMessage.limit == 40);
static_assert(text_rules::kRequestMessage.allowsSymbols);
static_assert(text_rules::kMessage.unsent == TextRule::Unsent::Empty && !text_rules::kMessage.checksBlank);
