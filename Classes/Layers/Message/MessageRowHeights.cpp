/*
 * Keeps each text's row height, measured height plus gap, in a map under the text.
 */
#include "Layers/Message/MessageRowHeights.h"

#include "Layers/Message/MessageUnit.h"

float MessageRowHeights::of(const std::string& text) {
    const auto [known, isNew] = heights_.try_emplace(text);
    if (isNew) known->second = MessageUnit::countCellHeight(text, wrapWidth_) + gap_;
    return known->second;
}
