#pragma once

// The engine's value types, which the game names without their namespace.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/Variant.h"

using engine::Color3B;
using engine::Color4B;
using engine::Rect;
using engine::Ref;
using engine::RefPtr;
using engine::Size;
using engine::Variant;
using engine::VariantIntMap;
using engine::VariantList;
using engine::VariantMap;
using engine::Vec2;
using engine::WeakPtr;

namespace anchor = engine::anchor;
