#pragma once

// Working with the widgets of a layout by their tags. `root` is a layout, a popup (its content is searched) or any
// other node; the nearest descendant with the tag counts. A null root, an absent tag or a widget of the wrong class
// is logged as an error and skipped, so a damaged layout never stops the game.

#include "UtilClasses/Prelude.h"
#include "engine/scene/Node.h"

/// For parts that a layout may lack: logs nothing.
engine::Node* findOptionalTag(engine::Node* root, int tag);
void logMissingTag(int tag);

template <class T = engine::Node>
T* findByTag(engine::Node* root, int tag) {
    T* widget = dynamic_cast<T*>(findOptionalTag(root, tag));
    if (!widget) logMissingTag(tag);
    return widget;
}

/// Sets the tap callback of any kind of button: image, nine-patch, toggle, touchable picture or masked thumbnail.
void onTap(engine::Node* button, std::function<void()> action);
void onTap(engine::Node* root, int tag, std::function<void()> action);

/// Sets the text of a label, or the caption of a button or panel.
void setText(engine::Node* root, int tag, const std::string& text);
/// Shows another file in a picture or image button.
void setPicture(engine::Node* root, int tag, const std::string& path);
void setShown(engine::Node* root, int tag, bool isShown);
/// Lets a button take taps or not, and gives it the matching look.
void setTouchable(engine::Node* root, int tag, bool isTouchable);
/// Turns an image or nine-patch toggle on or off.
void setToggled(engine::Node* root, int tag, bool isOn);
/// The same for the widget itself. False when it is no toggle.
bool setToggled(engine::Node* widget, bool isOn);
