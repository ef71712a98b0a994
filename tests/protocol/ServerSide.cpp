// Built by ChangedTable.cmake against the header of a changed copy of the protocol table: the server's readers, its
// text rules and its batch-order rule take what the copy says.
#include "server/core/Rules.h"
#include "server/features/TextRules.h"

namespace server {

static_assert(text_rules::kRequestMessage.widest == 80);
static_assert(!text_rules::kRequestMessage.refusesSymbols);
static_assert(text_rules::kMessage.refuses == TextRule::Refuses::Empty);
static_assert(param::kFriendKey.most == 9);
static_assert(protocol::find("friendList")->kind == Rules::Kind::Reads);

}  // namespace server
