#include "Layers/Item/LayerRoomOtherItems.h"

#include "BaseClasses/BaseLabel.h"
#include "UtilClasses/FontUtils.h"

bool LayerRoomOtherItems::initWithHeading(SceneMain* scene, const std::string& heading) {
    if (!initWithParentScene(scene)) return false;
    heading_ = heading;
    setCommonLayerConfig(true, true, true);
    if (auto* label = BaseLabel::createWithTTF(FontUtils::getConfig(50, FontUtils::FontType::Regular), heading)) {
        label->setTextColor(FontUtils::getFontColor(FontUtils::FontColor::White));
        label->setScale(std::min(1.0f, getContentRect().size.width / label->getContentSize().width));
        label->setPosition(getContentRect().center());
        addChild(label);
    }
    return true;
}
