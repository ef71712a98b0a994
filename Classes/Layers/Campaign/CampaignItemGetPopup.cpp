/*
 * Builds the popup from a present id: the present's item supplies the name, the count and the
 * animated picture, and a tap on the present box pushes the present box layer on the given
 * navigator and then closes the popup. Init fails before anything is added when the id has no
 * present or the present has no item.
 */
#include "Layers/Campaign/CampaignItemGetPopup.h"

#include "Animations/Presentbox.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "Models/ModelManager.h"
#include "Models/Present/PresentModelManager.h"
#include "ScreenKit/BaseLayerMain.h"
#include "ScreenKit/Navigator.h"
#include "UtilClasses/Print.h"
#include "layouts/home/my_page.h"

using Layout = popups::campaign::CampaignItemGet;

bool CampaignItemGetPopup::initWithPresent(int presentId, const std::string& imagePath, Navigator* scene) {
    scene_ = scene;
    const PresentModel* present = ModelManager::getInstance()->getPresentModelManager()->getPresentById(presentId);
    BaseItemModel* item = present ? present->getItem() : nullptr;
    if (!item || !initTemplateFor<Layout>("")) return false;

    const std::string text = engine::format("%sを%d個GETしたよ！", item->getName().c_str(), present->getItemCount());
    addByJSON(Layout::kPath, withPlaceholders({imagePath, text}));
    putInPlace(this, Layout::kBox, Presentbox::create(0.7f))->startItemAnimation({item});
    onTap(this, Layout::kPresentBox, [this] {
        // The navigator is held weakly, so it may be gone by the time of the tap; the popup closes
        // all the same.
        if (Navigator* scene = scene_) {
            scene->pushLayer(LayerType::Presentbox);
        } else {
            LOG("おかしい");
        }
        hide();
    });
    return true;
}
