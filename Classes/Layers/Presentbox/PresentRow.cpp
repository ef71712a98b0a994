/*
 * Loads a row's layout and fills in the parts that waiting and received presents share. Subclasses
 * call initWithLayout first; setPresent then passes the model's values to the separate setters,
 * which find their labels by tag. A row can be filled again for another present, so each setter
 * overwrites what was there.
 */
#include "Layers/Presentbox/PresentRow.h"

#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"
#include "Models/Item/BaseItemModel.h"
#include "Models/Present/PresentModel.h"
#include "UtilClasses/CommonUtility.h"
#include "layouts/present/present.h"

namespace {

// Both kinds of row name these parts alike.
using Row = layout::presentbox::Cell;
using HistoryRow = layout::presentbox::HistoryCell;
// The setters below look parts up by Row's tags alone, even in a history row, so the build must
// fail if the two layouts drift apart.
static_assert(Row::kIcon == HistoryRow::kIcon && Row::kName == HistoryRow::kName &&
              Row::kDescription == HistoryRow::kDescription && Row::kArrivalDate == HistoryRow::kArrivalDate);

constexpr float kIconWidth = 100;

}  // namespace

std::string PresentRow::formatDate(int time) {
    return CommonUtility::getDateFromTimestamp(time, CommonUtility::DateFormat::MonthDayTime);
}

std::string PresentRow::getItemName(const PresentModel& present) {
    return present.getItem() ? present.getItem()->getName() : "";
}

bool PresentRow::initWithLayout(const char* path, Size size) {
    auto* layout = UIGenerator::create(path);
    if (!layout) return false;
    setContentSize(size);
    // Centres the layout by the difference of the two middles: a layout of 580 by 180 in a row of
    // 600 by 200 lands at (10, 10).
    layout->setPosition(size.center() - layout->getContentSize().center());
    addChild(layout);
    return true;
}

void PresentRow::setPresent(const PresentModel& present) {
    // The name goes before the description, whose height on the row is read from the name label.
    setName(getItemName(present), present.getItemCount());
    setDescription(present.getDescription());
    setItemIcon(present.getItem() ? present.getItem()->getThumbnailImage() : nullptr);
    setReceiveDate(formatDate(present.getReceiveDate()));
}

void PresentRow::setName(const std::string& name, int count) {
    // A count of 0 gives the bare name, while 1 still gives "x1" and 3 gives "x3".
    setText(this, Row::kName, count < 1 ? name : engine::format("%s  x%d", name.c_str(), count));
}

void PresentRow::setDescription(const std::string& description) {
    setText(this, Row::kDescription, description);
    const Node* name = findByTag(this, Row::kName);
    Node* label = findByTag(this, Row::kDescription);
    // Uses the lower edge of the name as it is now, so the description follows a name label of a
    // different height.
    if (name && label) label->setPositionY(name->getBoundingBox().minY());
}

void PresentRow::setItemIcon(Node* icon) {
    Node* holder = findByTag(this, Row::kIcon);
    if (!holder) return;
    // Clears the previous present's icon before the checks on the new one, so a present without a
    // picture shows none instead of a stale one.
    holder->removeAllChildren();
    // The width is the divisor below, so a picture without one is left out.
    if (!icon || icon->getContentSize().width <= 0) return;
    // Scales to a fixed width and keeps the proportions: a picture 200 wide gets a scale of 0.5.
    icon->setScale(kIconWidth / icon->getContentSize().width);
    icon->setPosition(holder->getContentSize().center());
    holder->addChild(icon);
}

void PresentRow::setReceiveDate(const std::string& date) {
    setText(this, Row::kArrivalDate, date);
}
