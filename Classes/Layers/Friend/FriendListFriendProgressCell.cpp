/*
 * Builds a row from its layout and fills in its two texts; without the layout, creation fails
 * before any text is set.
 */
#include "Layers/Friend/FriendListFriendProgressCell.h"

#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"

bool FriendListFriendProgressCell::initWithTexts(const std::string& heading, const std::string& body) {
    setContentSize(kSize);
    engine::Node* row = UIGenerator::create(Row::kPath);
    if (!row) return false;
    place(this, row, {}, anchor::kBottomLeft);
    setText(row, Row::kDate, heading);
    setText(row, Row::kBody, body);
    return true;
}
