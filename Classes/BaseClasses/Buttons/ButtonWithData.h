/*
 * A node that pairs a map of values with an optional button, which is held weakly so that this
 * node does not keep it alive.
 */
#pragma once

#include "BaseClasses/Buttons/KRTButton.h"

/// Carries the data that a layout gives to one of its buttons.
class ButtonWithData : public engine::Node {
public:
    static ButtonWithData* create(KRTButton* displayButton = nullptr) {
        return engine::make<ButtonWithData>(displayButton);
    }

    explicit ButtonWithData(KRTButton* displayButton) : displayButton_(displayButton) {}

    const VariantMap& getButtonData() const { return buttonData_; }
    // Replaces the whole map rather than merging into it; a reference from `getButtonData` sees
    // the new contents.
    void setButtonData(VariantMap data) { buttonData_ = std::move(data); }
    KRTButton* getDisplayButton() const { return displayButton_; }

private:
    VariantMap buttonData_;
    WeakPtr<KRTButton> displayButton_;
};
