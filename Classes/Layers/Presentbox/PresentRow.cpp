#include "Layers/Presentbox/PresentRow.h"

#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"
#include "Models/Item/BaseItemModel.h"
#include "Models/Present/PresentModel.h"
#include "UtilClasses/CommonUtility.h"

namespace {

enum Tag { kIcon = 10, kName = 11, kDescription = 12, kArrivalDate = 13 };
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
    layout->setPosition(size.center() - layout->getContentSize().center());
    addChild(layout);
    return true;
}

void PresentRow::setPresent(const PresentModel& present) {
    setName(getItemName(present), present.getItemCount());
    setDescription(present.getDescription());
    setItemIcon(present.getItem() ? present.getItem()->getThumbnailImage() : nullptr);
    setReceiveDate(formatDate(present.getReceiveDate()));
}

void PresentRow::setName(const std::string& name, int count) {
    setText(this, kName, count < 1 ? name : engine::format("%s  x%d", name.c_str(), count));
}

void PresentRow::setDescription(const std::string& description) {
    setText(this, kDescription, description);
    const Node* name = findByTag(this, kName);
    Node* label = findByTag(this, kDescription);
    if (name && label) label->setPositionY(name->getBoundingBox().minY());
}

void PresentRow::setItemIcon(Node* icon) {
    Node* holder = findByTag(this, kIcon);
    if (!holder) return;
    holder->removeAllChildren();
    if (!icon || icon->getContentSize().width <= 0) return;
    icon->setScale(kIconWidth / icon->getContentSize().width);
    icon->setPosition(holder->getContentSize().center());
    holder->addChild(icon);
}

void PresentRow::setReceiveDate(const std::string& date) {
    setText(this, kArrivalDate, date);
}
