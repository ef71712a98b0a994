#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "platform/Host.h"

/// What the desktop host's views have in common: colours, their order in the overlay, and a few building blocks.
namespace platform::look {

inline constexpr engine::Color4B kCream{255, 249, 238, 255};
inline constexpr engine::Color4B kWhite{255, 255, 255, 255};
inline constexpr engine::Color4B kRose{214, 88, 124, 255};
inline constexpr engine::Color4B kGold{203, 163, 92, 255};
inline constexpr engine::Color4B kBrown{95, 49, 3, 255};
inline constexpr engine::Color4B kFaded{184, 164, 146, 255};

enum class Level { WebPage, TextField, Movie, Dialog };

/// Puts `view` over the game.
void present(engine::Node* view, Level level);
engine::Rect toWorld(const ViewFrame& frame);

/// The border lies inside `rect`; a box with square corners has none.
engine::Node* roundedBox(const engine::Rect& rect, float radius, engine::Color4B fill, float borderWidth = 0,
                         engine::Color4B border = {});
engine::Label* label(const std::string& text, int fontSize, engine::Color4B color, bool bold = false);
/// A rounded button with its anchor in the middle. `onTap` runs when a finger is lifted inside it.
engine::Node* button(const std::string& caption, engine::Size size, bool isPrimary, std::function<void()> onTap);
/// Keeps every touch and key from what lies under `view`.
void makeModal(engine::Node* view, std::function<void()> onBackKey = {});

/// Replaces what is not UTF-8.
std::u32string toCharacters(std::string_view text);
std::string toUtf8(std::u32string_view characters);
/// How far the characters advance in the system font, blanks included. Any thread may ask.
int textWidth(std::u32string_view characters, int fontSize, bool bold = false);

}  // namespace platform::look
