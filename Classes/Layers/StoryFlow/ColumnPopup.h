#pragma once

#include "BaseClasses/Popup.h"

/// A template popup without a close button whose parts hang one under another, so that a text may take any number of
/// lines. The layout gives each part its look, its x and its `gap=`, how far it hangs under what was hung before; the
/// code says which parts hang, and in what order.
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

    /// Hangs a part of the popup's layouts by its gap.
    ColumnPopup* hang(int tag) { return hangRow({tag}); }
    /// Hangs parts side by side, by the gap of the first.
    ColumnPopup* hangRow(std::initializer_list<int> tags);
    /// Hangs `node`, which the code makes, in place of the layout's spot `tag`, by the spot's gap.
    ColumnPopup* hangAt(int tag, Node* node);
    /// The same `gap` points under what was hung before, where the code chooses the gap: a layout that hangs in
    /// more than one way.
    ColumnPopup* hang(int tag, float gap) { return hangRow({tag}, gap); }
    ColumnPopup* hangRow(std::initializer_list<int> tags, float gap);
    /// Adds a node in the middle of the column.
    ColumnPopup* hang(Node* node, float gap);
    ColumnPopup* hangNarrator(const std::string& serif, int characterId, float gap);
    /// The same by the gap of the layout's spot `tag`, which holds the narrator's place in the column.
    ColumnPopup* hangNarratorAt(int tag, const std::string& serif, int characterId);
    /// The butler, who explains the rules.
    ColumnPopup* hangGuide(const std::string& serif);

    void showCloseButton();

private:
    static ColumnPopup* open(int height, const std::string& title, const char* path, VariantList placeholders);
    void addLayout(const char* path, VariantList placeholders);
    float gapOf(int tag) const;

    std::vector<std::string> paths_;
    float bottom_ = 0;
};
