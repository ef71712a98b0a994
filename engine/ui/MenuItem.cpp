#include "engine/ui/MenuItem.h"

#include "engine/scene/Sprite.h"

namespace engine {

MenuItem* MenuItem::create(Node* normalLook, Node* selectedLook, Callback callback) {
    return make<MenuItem>(normalLook, selectedLook, std::move(callback));
}

MenuItem* MenuItem::createWithImages(const std::string& normal, const std::string& selected, Callback callback) {
    return create(Sprite::create(normal), Sprite::create(selected), std::move(callback));
}

MenuItem::MenuItem(Node* normalLook, Node* selectedLook, Callback callback)
    : normalLook_(normalLook), selectedLook_(selectedLook), callback_(std::move(callback)) {
    setAnchorPoint(anchor::kMiddle);
    if (normalLook) setContentSize(normalLook->getContentSize());
    for (Node* look : {normalLook, selectedLook}) {
        if (!look) continue;
        look->setAnchorPoint(anchor::kBottomLeft);
        addChild(look);
    }
    showSelected(false);
}

void MenuItem::activate() {
    if (const Callback callback = callback_; callback && isEnabled_) callback(this);
}

void MenuItem::showSelected(bool selected) {
    isSelected_ = selected;
    if (selectedLook_) selectedLook_->setVisible(selected);
    if (normalLook_) normalLook_->setVisible(!selected || !selectedLook_);
}

}  // namespace engine
