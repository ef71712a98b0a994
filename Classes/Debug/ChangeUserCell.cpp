/*
 * Builds a table row of fixed size: the bar is a child of the row and the label a child of the
 * bar, centred on it.
 */
#include "Debug/ChangeUserCell.h"

#include "BaseClasses/BaseLabel.h"
#include "engine/scene/LayerColor.h"

bool ChangeUserCell::init() {
    auto* bar = engine::LayerColor::create({204, 255, 204, 255}, kWidth, kHeight);
    bar->setCascadeOpacityEnabled(true);
    addChild(bar);
    setContentSize({kWidth, kHeight});
    nameLabel_ = BaseLabel::createWithTTF(FontUtils::getConfig(36, FontUtils::FontType::Regular), "名前",
                                          engine::TextHAlignment::Center);
    nameLabel_->setPosition(bar->getContentSize().center());
    nameLabel_->setTextColor({0, 0, 0, 255});
    bar->addChild(nameLabel_);
    return true;
}

void ChangeUserCell::setName(const std::string& name) {
    // The label exists only once init has run, so a name given earlier is dropped and not kept for
    // later.
    if (nameLabel_) nameLabel_->setString(name);
}
