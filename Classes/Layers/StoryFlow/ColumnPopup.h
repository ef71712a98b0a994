#pragma once

#include "BaseClasses/Popup.h"

/// A template popup without a close button whose parts hang one under another, so that a text may take any number of
/// lines. The layout gives each part its look and its x.
class ColumnPopup final : public Popup {
public:
    /// Shows a popup with that layout, as high as the layout's size says and `extraHeight` more, for a column that the
    /// code makes longer: `ColumnPopup::open<layout::story_flow::GiveUp>(title)`.
    template <class Layout>
    static ColumnPopup* open(const std::string& title, VariantList placeholders = {}, int extraHeight = 0) {
        return open(templateHeight(Layout::kSize, title) + extraHeight, title, Layout::kPath, std::move(placeholders));
    }

    /// Builds another layout into the popup.
    template <class Layout>
    void addLayout(VariantList placeholders = {}) {
        addLayout(Layout::kPath, std::move(placeholders));
    }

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
    static ColumnPopup* open(int height, const std::string& title, const char* path, VariantList placeholders);
    void addLayout(const char* path, VariantList placeholders);

    float bottom_ = 0;
};
