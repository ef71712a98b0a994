/*
 * Builds a popup that names the used item; its button pushes the campaign's top layer with the url
 * as argument, if a navigator is found, and closes the popup either way.
 */
#include "Layers/Campaign/CampaignItemUsePopup.h"

#include "BaseClasses/Tags.h"
#include "ScreenKit/BaseLayerMain.h"
#include "ScreenKit/Navigator.h"
#include "layouts/home/my_page.h"

using Layout = popups::campaign::CampaignItemUse;

bool CampaignItemUsePopup::initWithItem(const std::string& url, const std::string& itemName) {
    if (!initTemplateFor<Layout>("使用完了！")) return false;
    addByJSON(Layout::kPath, withPlaceholders({engine::format("%sを使用しました。", itemName.c_str())}));
    onTap(this, Layout::kUse, [this, url] {
        if (Navigator* scene = Navigator::of(this)) scene->pushLayer(LayerType::CampaignTop, {{"url", url}});
        hide();
    });
    return true;
}
