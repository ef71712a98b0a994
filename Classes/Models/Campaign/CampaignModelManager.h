#pragma once

#include "Models/Campaign/CampaignModel.h"
#include "Models/Store/AnswerStore.h"
#include "Models/Store/Master.h"

/// The campaigns, with what the server has said of each. Nothing of it is written to the database.
class CampaignModelManager final : public AnswerStore {
public:
    CampaignModelManager();

    CampaignModel* getCampaignModelById(int id) { return master_.find(id); }
    RefList<CampaignModel> getHeldNowCampaignList() { return master_.available(); }
    /// Those whose present of the day is waiting, held now or not.
    RefList<CampaignModel> getExistLoginBonusCampaignModelList();
    /// Empty when no campaign has both the item and a page.
    std::string getCampaignPageUrl(int itemId);
    /// One request for each campaign held now.
    void addRoundCampaignStatusRequests(VariantList& requests);

private:
    void saveRoundCampaignStatus(const VariantMap& data);
    void saveCampaignLogin(const VariantMap& data);

    Master<CampaignModel> master_{"roundcampaign/json/roundcampaign.json", &CampaignModel::getCampaignId,
                                  "round_campaign_list"};
};
