#include "engine/ui/Menu.h"

namespace engine {

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    return makeWith<Menu>(&Menu::initWithArray, items);
}

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
    for (MenuItem* item : items) addChild(item);
    return true;
}

bool Menu::onTouchBegan(const Touch& touch) {
    press(getItemForTouch(touch));
    return selectedItem_ != nullptr;
}

void Menu::onTouchEnded(const Touch&) {
    const RefPtr<MenuItem> item = selectedItem_;
    press(nullptr);
    if (item) item->activate();
}

MenuItem* Menu::getItemForTouch(const Touch& touch) const {
    MenuItem* topmost = nullptr;
    for (const auto& child : getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child.get());
        if (item && item->isVisible() && item->isEnabled() && isHit(touch, item->getBoundingBox())) topmost = item;
    }
    return topmost;
}

void Menu::press(MenuItem* item) {
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = item;
    if (item) item->selected();
}

}  // namespace engine
