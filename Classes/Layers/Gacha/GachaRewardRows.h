#pragma once

#include <functional>
#include <string>

#include "UtilClasses/Prelude.h"
#include "engine/scene/Node.h"

class BaseItemModel;
class BaseSprite;
class CustomPageView;

/// What the rows of gacha rewards in scrolling lists share.
namespace gacha_rows {

/// A row: `content` in the middle of a node as wide as `width` and `height` high. Its `button` lets the list drag, and
/// works only inside `window`.
engine::Node* makeRow(engine::Node* content, float width, float height, int button, const engine::Node* window);
/// How tall a row stands whose content has the size `content`, by the spot `spot` of the rows' layout.
float rowHeight(int spot, Size content);
/// A thumbnail as tall as the spot `height` of the thumbnails' layout, but no wider than the space before the texts, at
/// the left of `row`.
void addThumbnail(engine::Node* row, BaseSprite* thumbnail, int height);
/// An item's or avatar item's own description; empty for anything else.
std::string descriptionOf(const BaseItemModel* item);

/// An empty page of `size`, centred on its place in a page view.
engine::Node* makePage(Size size);
/// A page view of pages of `size`, placed by its anchor, without dots and without turning with the device.
CustomPageView* makePageView(Size size, const engine::Node::Children& pages);
/// The same, with `count` pages that `source` makes as they may be seen (`CustomPageView::PageSource`).
CustomPageView* makePageView(Size size, int count, std::function<engine::Node*(int index)> source);

/// Opens a special story over the screen; nothing for an unknown one.
void readSpecialStory(int storyId);

}  // namespace gacha_rows
