#include "Layers/Campaign/CampaignItemUsePopup.h"

#include "App/SceneMain.h"
#include "BaseClasses/Tags.h"
#include "layouts/home/my_page.h"

using Layout = popups::campaign::CampaignItemUse;

bool CampaignItemUsePopup::initWithItem(const std::string& url, const std::string& itemName) {
    if (!initTemplateFor<Layout>("使用完了！")) return false;
    addByJSON(Layout::kPath, withPlaceholders({engine::format("%sを使用しました。", itemName.c_str())}));
    onTap(this, Layout::kUse, [this, url] {
        if (SceneMain* scene = SceneMain::getRunning()) scene->pushLayer(LayerType::CampaignTop, {{"url", url}});
        hide();
    });
    return true;
}
