/*
 * Confirms the partner already stored as the user's selected character and sends the choice in one
 * batch of requests. Rethinking sends nothing: it raises a flag and closes the popup. Deciding
 * closes it once the batch is done.
 */
#include "Layers/Gates/PopupConfirmPrinceSelection.h"

#include "BaseClasses/Tags.h"
#include "Layers/Gates/GateParts.h"
#include "Models/Mission/MissionRequests.h"
#include "Models/Story/StoryRequests.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/SendBatch.h"
#include "layouts/gates/gates.h"

namespace {
using Layout = popups::story::scene_mission::ConfirmPrinceSelection;
constexpr int kFirstPartnerMission = 33;
}  // namespace

bool PopupConfirmPrinceSelection::init() {
    // A pending SelectPrince mission makes this a first choice; otherwise the title speaks of a
    // change.
    const bool isChoiceDue = gate::user()->isMission(StoryMissionType::SelectPrince);
    if (!initTemplateFor<Layout>(isChoiceDue ? "お相手選択" : "お相手変更")) return false;
    addByJSON(Layout::kPath);
    hideCloseButton();
    // At the bottom, so that the partner's face stays in view.
    getOrigin()->setPositionY(0);
    onTap(this, Layout::kRethink, [this] { rethink(); });
    onTap(this, Layout::kDecide, [this] { decide(); });
    return true;
}

void PopupConfirmPrinceSelection::rethink() {
    // Set before hiding, so that the flag is already right for whoever reads it on closing.
    setWillRethink(true);
    hide();
}

void PopupConfirmPrinceSelection::decide() {
    // A second tap finds the flag set and returns, so the batch is not sent twice. Cancelling
    // clears the flag, which lets the player decide again.
    if (std::exchange(isSent_, true)) return;
    const int charaId = gate::user()->getSelectedCharaId();
    VariantList requests{Request::getRequestParam(action::kChangeChara, {{protocol::key::kCharaMstId, charaId}})};
    if (!gate::user()->getIsTutorialFinished()) {
        // During the tutorial the mission's completion follows the change of character in the
        // list.
        requests.push_back(requests::completeMission(kFirstPartnerMission));
        Request::append(requests,
                        {action::kNewcomerTop, action::kBannerList, action::kCombinedsaleList, action::kLoginstamp});
    }
    Request::append(requests, {action::kItem, action::kStatus, action::kStoryStatus, action::kTop, action::kFooter,
                               action::kMypage, action::kClearHistory, action::kGetGacha});
    requests.push_back(requests::peeping(charaId, PeepingType::AfterChoice));
    sendBatch(this, std::move(requests), {.done = [this] { hide(); }, .cancelled = [this] { isSent_ = false; }});
}
