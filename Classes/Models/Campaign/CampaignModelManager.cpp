#include "Models/Campaign/CampaignModelManager.h"

#include "UtilClasses/Network/Actions.h"

CampaignModelManager::CampaignModelManager() {
    stores(action::kRoundCampaignStatus, &CampaignModelManager::saveRoundCampaignStatus);
    stores(action::kCampaignLogin, &CampaignModelManager::saveCampaignLogin);
}

RefList<CampaignModel> CampaignModelManager::getExistLoginBonusCampaignModelList() {
    return recordsWhere(master_.all(), std::mem_fn(&CampaignModel::isExistLoginBonus));
}

std::string CampaignModelManager::getCampaignPageUrl(int itemId) {
    for (const CampaignModel* campaign : master_.all()) {
        if (!campaign->getLinkUrl().empty() && std::ranges::count(campaign->getItemIdList(), itemId) > 0)
            return campaign->getLinkUrl();
    }
    return {};
}

void CampaignModelManager::addRoundCampaignStatusRequests(VariantList& requests) {
    for (const CampaignModel* campaign : getHeldNowCampaignList()) campaign->addRoundCampaignStatusRequest(requests);
}

void CampaignModelManager::saveRoundCampaignStatus(const VariantMap& data) {
    CampaignModel* campaign = getCampaignModelById(getInt(data, "cpn_id"));
    if (!campaign) return;
    campaign->setLinkUrl(getString(data, "link_url"));
    campaign->setTodayGetPresentFlg(getBool(data, "today_get_present_flg"));
}

void CampaignModelManager::saveCampaignLogin(const VariantMap& data) {
    CampaignModel* campaign = getCampaignModelById(getInt(data, "cpn_id"));
    if (campaign) campaign->setPresentIdList(intsFrom(getList(data, "present_list"), "present_mst_id"));
}
