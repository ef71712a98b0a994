#pragma once

#include <initializer_list>
#include <optional>
#include <utility>

#include "UtilClasses/Prelude.h"
#include "engine/scene/Node.h"

/// Places parts that the code has made by a layout of `spot`s (docs/content.md, "Layouts"): each part given here
/// with its layout tag moves to the spot's place and anchor, and takes its size and `scale=` if the spot gives them (a
/// text takes the size as the box it wraps in, or with `wrap=` only the width it wraps at, and a nine-patch the insets
/// `capinsets_x=` ... at which its picture stretches). Fractions and distances from the far edge count from the
/// part's parent as it is now, so a row that grows or shrinks is arranged again by calling this once more. A tag that
/// the layout lacks, or a null part, is logged and skipped.
void arrange(const std::string& path, std::initializer_list<std::pair<int, engine::Node*>> parts);
/// The same within `frame`, a rect of the parts' parent such as a screen's content area between its bars: places
/// and sizes count from the frame's edges instead of the parent's.
void arrange(const std::string& path, std::initializer_list<std::pair<int, engine::Node*>> parts, const Rect& frame);

/// Adds `node` to `parent` at the spot `tag` of `path`, placed before it enters, so that what starts as it enters (an
/// effect's emitter) starts there. Returns it.
template <class T>
T* addAtSpot(engine::Node* parent, const std::string& path, int tag, T* node) {
    if (!node) return node;
    node->setIgnoreAnchorPointForPosition(false);
    arrange(path, {{tag, node}}, Rect{{}, parent->getContentSize()});
    parent->addChild(node);
    return node;
}

/// Builds the layout `path`, which has no size, into a node that covers `frame` of `parent`, so that its places and
/// sizes count from the frame's edges: a screen's background over the whole screen, a panel within the content area.
/// Returns that node.
engine::Node* addLayoutIn(engine::Node* parent, const std::string& path, const Rect& frame);

/// Where a spot lies within `frame`, for what is no node of its own: a hole in a guide's veil, the tip of its arrow
/// (a spot without a size is a point).
Rect spotRect(const std::string& path, int tag, const Rect& frame);

/// A number that the part `tag` of the layout `path` gives by an option of its own, such as the `gap=20` of a part
/// that hangs under another: none when the layout has no such part, or the part no such option.
std::optional<float> partNumber(const std::string& path, int tag, const char* option);

/// The picture that the spot `tag` of the layout `path` names for what the code makes there, so that the path stands
/// only in the layout, and a screen whose layouts name it with `screen=` decodes it ahead with their other pictures.
/// Empty, and logged, when the layout has no such spot or the spot no picture. A screen being built is held to have
/// decoded it ahead, as it is to the pictures of the layouts that it builds (`UIGenerator::Witness`).
std::string partPicture(const std::string& path, int tag);
