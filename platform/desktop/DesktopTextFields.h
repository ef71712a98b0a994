#pragma once

#include <map>

#include "platform/desktop/TextFieldView.h"

namespace platform {

/// The desktop's edit fields, drawn over the game. A call for an unknown id does nothing.
class DesktopTextFields final : public TextFields {
public:
    void show(ViewId id, const Field& field) override;
    void remove(ViewId id) override;
    std::string getText(ViewId id) override;
    void setText(ViewId id, const std::string& text) override;
    void setHidden(ViewId id, bool hidden) override;
    void setFontColor(ViewId id, std::uint32_t argb) override;
    void setWrapEnabled(ViewId id, bool enabled) override;
    void setTextInputIsEnable(ViewId id, bool enabled) override;
    /// Showing them all leaves hidden those that were hidden one by one.
    void hideAll(bool hidden) override;

    /// The field with the focus, or else the only one that takes input; null when there is no such field.
    TextFieldView* getActive() const;

private:
    struct Entry {
        engine::WeakPtr<TextFieldView> view;
        bool isHidden = false;
    };

    TextFieldView* find(ViewId id) const;

    std::map<ViewId, Entry> fields_;
};

}  // namespace platform
