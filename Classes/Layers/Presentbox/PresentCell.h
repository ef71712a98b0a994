#pragma once

#include "Layers/Presentbox/PresentRow.h"
#include "layouts/present/present.h"

/// A present that waits in the box, with a button to receive it and one to throw it away.
class PresentCell final : public PresentRow {
public:
    static constexpr Size kSize = layout::presentbox::Row::kSize;

    /// The buttons take taps only within `touchRect`, the list's window in world space; all zero means anywhere.
    static PresentCell* create(const Rect& touchRect) {
        return engine::makeWith<PresentCell>(&PresentCell::initWithTouchRect, touchRect);
    }

    void setLimitDate(const std::string& date);
    void setDidReceiveItemCallback(std::function<void()> callback);
    void setDidTrashItemCallback(std::function<void()> callback);

private:
    bool initWithTouchRect(const Rect& touchRect);
};
