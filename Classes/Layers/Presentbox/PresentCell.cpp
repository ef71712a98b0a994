/*
 * Prepares the row of a waiting present: PresentRow loads the layout, then the buttons are limited
 * to the list's window and given their callbacks.
 */
#include "Layers/Presentbox/PresentCell.h"

#include "BaseClasses/Tags.h"
#include "BaseClasses/TouchableSprite.h"
#include "Models/ModelManager.h"
#include "Models/User/UserModel.h"

using Layout = layout::presentbox::Cell;

bool PresentCell::initWithTouchRect(const Rect& touchRect) {
    if (!initWithLayout(Layout::kPath, kSize)) return false;
    // The layout must be loaded first, since the buttons are found by tag among its parts.
    for (const int tag : {Layout::kTrash, Layout::kReceive}) {
        if (auto* button = findByTag<TouchableSprite>(this, tag)) button->setEffectiveRect(touchRect);
    }
    // Until the tutorial is finished, a present can be received but not thrown away.
    setTouchable(this, Layout::kTrash, ModelManager::getInstance()->getUserModel()->getIsTutorialFinished());
    return true;
}

void PresentCell::setLimitDate(const std::string& date) {
    setText(this, Layout::kDeadline, date);
}

void PresentCell::setDidReceiveItemCallback(std::function<void()> callback) {
    onTap(this, Layout::kReceive, std::move(callback));
}

void PresentCell::setDidTrashItemCallback(std::function<void()> callback) {
    onTap(this, Layout::kTrash, std::move(callback));
}
