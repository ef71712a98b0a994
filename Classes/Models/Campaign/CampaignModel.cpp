/*
 * Reads a campaign from its JSON entry, tells whether it is running, and adds the requests that
 * concern it to a list from the caller.
 */
#include "Models/Campaign/CampaignModel.h"

#include "Models/User/ServerTime.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"

namespace {

// Campaign 7 gives "roundcampaign/thumbnail/7".
std::string folderOf(const VariantMap& entry) {
    return "roundcampaign/thumbnail/" + std::to_string(getInt(entry, "cpn_id"));
}

}  // namespace

void CampaignModel::setDataFromMap(const VariantMap& entry) {
    setCampaignId(getInt(entry, "cpn_id"));
    setStart(getInt(entry, "started_at"));
    setEnd(getInt(entry, "ended_at"));
    setPopupImagePath(pathFrom(entry, "login_popup_title_banner_image", folderOf(entry)));
    setItemIdList(intsFrom(getList(entry, "item_list"), "item_id"));
}

bool CampaignModel::isHeldNow() const {
    return isAvailableNow(getStart(), getEnd());
}

// Only appends to the list and sends nothing, so the caller can gather several requests first.
void CampaignModel::addRoundCampaignStatusRequest(VariantList& requests) const {
    requests.push_back(
        Request::getRequestParam(action::kRoundCampaignStatus, {{protocol::key::kCpnId, getCampaignId()}}));
}

// The period is not looked at here; isHeldNow() answers that.
void CampaignModel::addCampaignLoginRequest(VariantList& requests) const {
    requests.push_back(Request::getRequestParam(action::kCampaignLogin, {{protocol::key::kCpnId, getCampaignId()}}));
}
