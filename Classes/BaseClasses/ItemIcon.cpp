// The one operation of an item record that draws. It lives here so that the models need no widgets.

#include "BaseClasses/BaseSprite.h"
#include "Models/Item/BaseItemModel.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTarget.h"

BaseSprite* BaseItemModel::createThumbnailImage(const std::string& thumbnailPath, const std::string& framePath) {
    BaseSprite* icon = BaseSprite::create(thumbnailPath, false);
    BaseSprite* frame = BaseSprite::create(framePath, false);
    const Size size = (framePath.empty() ? icon : frame)->getContentSize();
    if (size.width < 1 || size.height < 1) return icon;
    // Composed at the screen's pixels, so that it is as sharp as the pictures it is made of.
    auto* target = engine::RenderTarget::create(static_cast<int>(size.width), static_cast<int>(size.height),
                                                engine::Director::getInstance()->getPixelScale());
    if (!target) return icon;

    for (BaseSprite* sprite : {frame, icon}) {
        sprite->setPosition({size.width / 2, size.height / 2});
        // A sprite shows a target's texture upside down.
        sprite->setScaleY(-1);
    }
    target->render({frame, icon});
    return BaseSprite::createWithTexture(target->getTexture());
}
