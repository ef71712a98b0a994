/*
 * Takes the server's word on each campaign and answers questions from it. The constructor ties two
 * server actions to their handlers, which find the campaign by id among the master's records and
 * write the link, the day's flag or the presents straight onto it. The queries then read those
 * same records.
 */
#include "Models/Campaign/CampaignModelManager.h"

#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/AnswerKeys.h"

CampaignModelManager::CampaignModelManager() {
    stores(action::kRoundCampaignStatus, &CampaignModelManager::saveRoundCampaignStatus);
    stores(action::kCampaignLogin, &CampaignModelManager::saveCampaignLogin);
}

RefList<CampaignModel> CampaignModelManager::getExistLoginBonusCampaignModelList() {
    return recordsWhere(master_.all(), std::mem_fn(&CampaignModel::isExistLoginBonus));
}

std::string CampaignModelManager::getCampaignPageUrl(int itemId) {
    for (const CampaignModel* campaign : master_.all()) {
        // A campaign that lists the item but has no link is passed over, so that a later one with
        // both can still answer.
        if (!campaign->getLinkUrl().empty() && std::ranges::count(campaign->getItemIdList(), itemId) > 0)
            return campaign->getLinkUrl();
    }
    return {};
}

void CampaignModelManager::addRoundCampaignStatusRequests(VariantList& requests) {
    for (const CampaignModel* campaign : getHeldNowCampaignList()) campaign->addRoundCampaignStatusRequest(requests);
}

void CampaignModelManager::saveRoundCampaignStatus(const VariantMap& data) {
    CampaignModel* campaign = getCampaignModelById(getInt(data, out::kCpnId));
    // An answer for an id that the lookup does not find is dropped.
    if (!campaign) return;
    campaign->setLinkUrl(getString(data, out::kLinkUrl));
    campaign->setTodayGetPresentFlg(getBool(data, out::kTodayGetPresentFlg));
}

void CampaignModelManager::saveCampaignLogin(const VariantMap& data) {
    CampaignModel* campaign = getCampaignModelById(getInt(data, out::kCpnId));
    // Replaces the presents of the claim before; the day's flag is left to the status answer.
    if (campaign) campaign->setPresentIdList(intsFrom(getList(data, out::kPresentList), out::kPresentMstId));
}
