#include "Layers/Presentbox/PresentListScreen.h"

#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/WidgetImages.h"
#include "Models/ModelManager.h"
#include "engine/scene/NinePatch.h"

PresentModelManager* PresentListScreen::getStore() {
    return ModelManager::getInstance()->getPresentModelManager();
}

std::vector<std::string> PresentListScreen::picturesAtOpen(const char* emptySign) {
    return {kBackground, kPanel, emptySign, widget_image::kEdgeGradient};
}

bool PresentListScreen::initWithList(SceneMain* scene, const char* emptySign, float margin) {
    if (!initWithParentScene(scene)) return false;
    setCommonLayerConfig(CommonLayerConfigType::All);
    setBackground(kBackground);
    const Rect& content = getContentRect();
    const Vec2 top{getLayerSize().width / 2, content.maxY()};

    if (auto* panel = engine::NinePatch::create(kPanel)) {
        panel->setContentSize({panel->getContentSize().width, content.size.height - 16});
        panel->setAnchorPoint(anchor::kTop);
        panel->setPosition(top);
        addChild(panel);
    }

    emptySign_ = BaseSprite::create(emptySign);
    emptySign_->setPosition(getLayerSize().center());
    emptySign_->setVisible(false);
    addChild(emptySign_);

    tableView_ = KRTTableView::create(this, {600, content.size.height - margin});
    tableView_->setIgnoreAnchorPointForPosition(false);
    tableView_->setAnchorPoint(anchor::kTop);
    tableView_->setPosition(top - Vec2(0, 5));
    addChild(tableView_);
    return true;
}

void PresentListScreen::reloadList(bool rowsAreBuilt) {
    if (!rowsAreBuilt) tableView_->reloadData();
    emptySign_->setVisible(presents_.empty());
}
