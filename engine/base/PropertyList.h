#pragma once

#include <string>
#include <string_view>

#include "engine/base/Variant.h"

namespace engine {

/// Reads an XML property list whose root is a dictionary. Anything else gives a logged error and an empty map.
VariantMap parsePropertyList(std::string_view xml);
VariantMap readPropertyList(const std::string& path);

}  // namespace engine
