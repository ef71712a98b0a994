#pragma once

#include "BaseClasses/Popup.h"

/// A template popup without a close button whose parts hang one under another, so that a text may take any number of
/// lines. The layout gives each part its look and its x.
class ColumnPopup final : public Popup {
public:
    /// Shows a popup with that layout.
    static ColumnPopup* open(int height, const std::string& title, const std::string& layout,
                             VariantList placeholders = {});

    /// Builds "layout/story_flow/<layout>.json" into the popup.
    void addLayout(const std::string& layout, VariantList placeholders = {});

    /// Hangs parts of the layout `gap` points under what was hung before; those of one row side by side.
    ColumnPopup* hang(int tag, float gap) { return hangRow({tag}, gap); }
    ColumnPopup* hangRow(std::initializer_list<int> tags, float gap);
    /// Adds a node in the middle of the column.
    ColumnPopup* hang(Node* node, float gap);
    ColumnPopup* hangNarrator(const std::string& serif, int characterId, float gap);
    /// The butler, who explains the rules.
    ColumnPopup* hangGuide(const std::string& serif);

    void showCloseButton();

private:
    float bottom_ = 0;
};
