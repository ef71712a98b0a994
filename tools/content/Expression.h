#pragma once

#include <map>
#include <string>

namespace content {

/// Named values, all kept as text.
using Variables = std::map<std::string, std::string>;

/// Replaces each {expression} in `text` by its value (docs/content.md, "Pictures"). Throws on a faulty one.
std::string substitute(const std::string& text, const Variables& variables);

double toNumber(const std::string& text);
std::string toText(double number);

}  // namespace content
