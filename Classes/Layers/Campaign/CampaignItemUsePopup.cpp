#include "Layers/Campaign/CampaignItemUsePopup.h"

#include "BaseClasses/Tags.h"
#include "Layers/Shell/SceneMain.h"

bool CampaignItemUsePopup::initWithItem(const std::string& url, const std::string& itemName) {
    if (!initByTemplate(500, "使用完了！")) return false;
    addByJSON("popups/campaign/campaign_item_use.json",
              withPlaceholders({engine::format("%sを使用しました。", itemName.c_str())}));
    onTap(this, kCenterButton, [this, url] {
        if (SceneMain* scene = SceneMain::getRunning()) scene->pushLayer(LayerType::CampaignTop, {{"url", url}});
        hide();
    });
    return true;
}
