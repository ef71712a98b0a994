#pragma once

#include <vector>

#include "engine/ui/MenuItem.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A group of items, its children, of which the finger presses one and activates it by lifting. It is given one touch
/// at a time, and swallows those that begin on an item.
class Menu : public Widget {
public:
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    Menu() : Widget(true) {}
    bool initWithArray(const std::vector<MenuItem*>& items);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override { press(getItemForTouch(touch)); }
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch&) override { press(nullptr); }

protected:
    /// The topmost visible and enabled item under the touch, or null.
    MenuItem* getItemForTouch(const Touch& touch) const;

    /// The item with the pressed look.
    RefPtr<MenuItem> selectedItem_;

private:
    void press(MenuItem* item);
};

}  // namespace engine
