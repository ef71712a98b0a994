/*
 * Keeps the edit fields by id as weak references to views shown in the overlay. Calls look a view
 * up through find, which gives null both for an unknown id and for a view that is gone, so one
 * check covers both.
 */
#include "platform/desktop/DesktopTextFields.h"

#include "platform/desktop/Look.h"

namespace platform {

void DesktopTextFields::show(ViewId id, const Field& field) {
    // Without this, showing an id again would leave its old view on screen with no entry to reach
    // it by.
    remove(id);
    auto* view = engine::make<TextFieldView>(field);
    look::present(view, look::Level::TextField);
    fields_[id] = {.view = view};
}

void DesktopTextFields::remove(ViewId id) {
    if (auto* view = find(id)) view->removeFromParent();
    fields_.erase(id);
}

std::string DesktopTextFields::getText(ViewId id) {
    const auto* view = find(id);
    return view ? view->getText() : "";
}

void DesktopTextFields::setText(ViewId id, const std::string& text) {
    if (auto* view = find(id)) view->setText(text);
}

void DesktopTextFields::setHidden(ViewId id, bool hidden) {
    if (auto* view = find(id)) {
        // Remembered apart from the view's own visibility, which hideAll overwrites, so that
        // hideAll(false) can leave this field hidden.
        fields_[id].isHidden = hidden;
        view->setVisible(!hidden);
    }
}

void DesktopTextFields::setFontColor(ViewId id, std::uint32_t argb) {
    if (auto* view = find(id)) view->setTextColor(argb);
}

void DesktopTextFields::setWrapEnabled(ViewId id, bool enabled) {
    if (auto* view = find(id)) view->setWrapEnabled(enabled);
}

void DesktopTextFields::setTextInputIsEnable(ViewId id, bool enabled) {
    if (auto* view = find(id)) view->setEditable(enabled);
}

void DesktopTextFields::hideAll(bool hidden) {
    for (const auto& [id, entry] : fields_) {
        if (entry.view) entry.view->setVisible(!hidden && !entry.isHidden);
    }
}

TextFieldView* DesktopTextFields::getActive() const {
    if (auto* focused = dynamic_cast<TextFieldView*>(engine::Keyboard::getFocused())) return focused;
    std::vector<TextFieldView*> open;
    for (const auto& [id, entry] : fields_) {
        if (entry.view && entry.view->acceptsInput()) open.push_back(entry.view);
    }
    // With two or more open fields and no focus, the choice would be a guess, so there is none.
    return open.size() == 1 ? open.front() : nullptr;
}

TextFieldView* DesktopTextFields::find(ViewId id) const {
    const auto entry = fields_.find(id);
    return entry == fields_.end() ? nullptr : entry->second.view.get();
}

}  // namespace platform
