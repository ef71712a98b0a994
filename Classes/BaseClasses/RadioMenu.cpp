/*
 * Moves the pressed look along with the finger and settles the choice when it lifts; a cancelled
 * touch gives the look back to the item chosen before.
 */
#include "BaseClasses/RadioMenu.h"

#include <utility>

using engine::MenuItem;
using engine::Touch;

namespace {

// Clears before it sets, so an item passed as both ends up pressed.
void movePressedLook(MenuItem* from, MenuItem* to) {
    if (from) from->unselected();
    if (to) to->selected();
}

}  // namespace

RadioMenu* RadioMenu::createWithArray(const std::vector<MenuItem*>& items) {
    return engine::makeWith<RadioMenu>(&Menu::initWithArray, items);
}

bool RadioMenu::onTouchBegan(const Touch& touch) {
    pressedItem_ = getItemForTouch(touch);
    if (pressedItem_) movePressedLook(selectedItem_, pressedItem_);
    return pressedItem_ != nullptr;
}

void RadioMenu::onTouchMoved(const Touch& touch) {
    if (MenuItem* item = getItemForTouch(touch)) movePressedLook(std::exchange(pressedItem_, item), item);
}

void RadioMenu::onTouchEnded(const Touch& touch) {
    const MenuItem* item = getItemForTouch(touch);
    // Lifting beside the items still chooses the last pressed one.
    if (item && item != pressedItem_) return onTouchCancelled(touch);
    selectedItem_ = std::exchange(pressedItem_, nullptr);
    selectedItem_->activate();
}

void RadioMenu::onTouchCancelled(const Touch&) {
    movePressedLook(std::exchange(pressedItem_, nullptr), selectedItem_);
}
