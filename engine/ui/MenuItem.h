#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

/// A choice in a `Menu`, anchored at its middle, with a normal and a pressed look.
class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem*)>;

    /// The looks become its children, and it takes the size of the normal one. Either may be null.
    static MenuItem* create(Node* normalLook, Node* selectedLook, Callback callback = {});
    static MenuItem* createWithImages(const std::string& normal, const std::string& selected, Callback callback = {});
    MenuItem(Node* normalLook, Node* selectedLook, Callback callback);

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    void setEnabled(bool enabled) { isEnabled_ = enabled; }
    bool isEnabled() const { return isEnabled_; }

    /// Give and take the pressed look.
    void selected() { showSelected(true); }
    void unselected() { showSelected(false); }
    bool isSelected() const { return isSelected_; }
    /// Runs the callback, if the item is enabled.
    void activate();

private:
    void showSelected(bool selected);

    RefPtr<Node> normalLook_;
    RefPtr<Node> selectedLook_;
    Callback callback_;
    bool isEnabled_ = true;
    bool isSelected_ = false;
};

}  // namespace engine
