#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace server {

using Json = nlohmann::json;

/// Seconds since 1970.
using Time = std::int64_t;

/// Makes a struct readable from and writable to JSON by the named fields; an absent field keeps its default.
#define JSON_FIELDS(Type, ...) NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Type, __VA_ARGS__)

}  // namespace server
