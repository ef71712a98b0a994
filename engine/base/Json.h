#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Variant.h"

namespace engine {

/// Reads a JSON text; look values up with `getInt`, `getString` and the like. Numbers become doubles.
/// Nothing when the text is malformed or nested absurdly deep; `error` then says why.
std::optional<Variant> parseJson(std::string_view text, std::string* error = nullptr);

/// Compact JSON. Whole numbers are written without a fraction.
std::string writeJson(const Variant& value);

}  // namespace engine
