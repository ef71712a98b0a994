#pragma once

#include <string>

#include "server/core/Call.h"
#include "server/features/TextRules.h"

namespace server {

/// Whether one player may write to another: to a friend, or with the writer's own request to become one, and never
/// across a black list.
bool mayWrite(Call& from, Call& to);
/// Fails the batch, saying why, unless `from` may write `text` to `to` and it keeps to the field's `rule`.
void requireWritable(Call& from, Call& to, const std::string& text, const TextRule& rule = text_rules::kMessage);

}  // namespace server
