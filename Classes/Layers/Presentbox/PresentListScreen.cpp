#include "Layers/Presentbox/PresentListScreen.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/WidgetImages.h"
#include "Models/ModelManager.h"
#include "engine/scene/NinePatch.h"
#include "layouts/present/present.h"

namespace {

using Screen = layout::presentbox::ListScreen;

}  // namespace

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
    if (auto* panel = engine::NinePatch::create(kPanel)) {
        addChild(panel);
        arrange(Screen::kPath, {{Screen::kPanel, panel}}, content);
    }

    emptySign_ = BaseSprite::create(emptySign);
    emptySign_->setPosition(getLayerSize().center());
    emptySign_->setVisible(false);
    addChild(emptySign_);

    const Rect list = spotRect(Screen::kPath, Screen::kList, content);
    tableView_ = KRTTableView::create(this, {list.size.width, content.size.height - margin});
    tableView_->setIgnoreAnchorPointForPosition(false);
    tableView_->setAnchorPoint(anchor::kTop);
    tableView_->setPosition(list.midX(), list.maxY());
    addChild(tableView_);
    return true;
}

void PresentListScreen::reloadList(bool rowsAreBuilt) {
    if (!rowsAreBuilt) tableView_->reloadData();
    emptySign_->setVisible(presents_.empty());
}
