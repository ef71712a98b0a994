#include "Layers/Presentbox/PresentCell.h"

#include "BaseClasses/Tags.h"
#include "BaseClasses/TouchableSprite.h"
#include "Models/ModelManager.h"
#include "Models/User/UserModel.h"

namespace {
enum Tag { kDeadline = 20, kTrashButton = 21, kReceiveButton = 22 };
}

bool PresentCell::initWithTouchRect(const Rect& touchRect) {
    if (!initWithLayout("layout/presentbox/cell.json", kSize)) return false;
    for (const int tag : {kTrashButton, kReceiveButton}) {
        if (auto* button = findByTag<TouchableSprite>(this, tag)) button->setEffectiveRect(touchRect);
    }
    setTouchable(this, kTrashButton, ModelManager::getInstance()->getUserModel()->getIsTutorialFinished());
    return true;
}

void PresentCell::setLimitDate(const std::string& date) {
    setText(this, kDeadline, date);
}

void PresentCell::setDidReceiveItemCallback(std::function<void()> callback) {
    onTap(this, kReceiveButton, std::move(callback));
}

void PresentCell::setDidTrashItemCallback(std::function<void()> callback) {
    onTap(this, kTrashButton, std::move(callback));
}
