#pragma once

#include <string>
#include <string_view>

#include "tools/content/LayoutCompiler.h"

namespace content {

/// A C++ header that names the parts of the layouts of one source, and gives each layout's path and size:
/// `layout/presentbox/buttons.json` becomes `layout::presentbox::Buttons`, with `kPath`, `kSize` and a constant for
/// each tag, `history:1` giving `kHistory`. `origin` is the source's name, for the header's first line.
std::string layoutNamesHeader(const CompiledLayouts& layouts, std::string_view origin);

/// A C++ header with, for each screen that a layout names with `screen=`, the pictures of those layouts, in their
/// order and each once: `layout::picturesOfScreen(LayerType::FriendTop)`. `layouts` come from every source, in the
/// order of their files.
std::string screenPicturesHeader(const std::vector<CompiledLayouts::Names>& layouts);

}  // namespace content
