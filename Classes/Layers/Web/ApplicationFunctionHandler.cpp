/*
 * Takes an application link apart and runs the function that its "func" names. One table lists the
 * functions that open a screen, a second one those that do something else, and handleURL searches
 * them in that order. leavesScreen reads only the first table and runs nothing, so a web page can
 * ask it beforehand whether it has to make way. Parameters stay text until a function turns them
 * into numbers.
 */
#include "Layers/Web/ApplicationFunctionHandler.h"

#include <algorithm>

#include "Layers/Character/LayerCharacterList.h"
#include "Layers/StoryFlow/StoryController.h"
#include "Models/ModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventModelManager.h"
#include "Models/ScenarioEvent/User/ScenarioEventUserModelManager.h"
#include "Models/User/UserModel.h"
#include "ScreenKit/BaseLayerMain.h"
#include "ScreenKit/Navigator.h"
#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/Network/ServerAddresses.h"
#include "UtilClasses/Platform/SystemDialog.h"
#include "UtilClasses/Platform/UtilityAndroid.h"
#include "UtilClasses/Print.h"

namespace {

using Handler = ApplicationFunctionHandler;

/// An application link, taken apart. Where a key stands twice, each function says which one counts.
class Link {
public:
    explicit Link(const std::string& url) : url_(url) {
        // For any other address the parameters stay empty, so function() gives "" and handleURL
        // turns the link down.
        if (url.starts_with("application://")) params_ = Handler::getParams(url);
    }

    const std::string& url() const { return url_; }
    std::string function() const { return last("func"); }
    // With "id=1&id=2" in the link, first("id") gives "1" and last("id") gives "2".
    std::string first(const char* key) const { return valueIn(params_.begin(), params_.end(), key, ""); }
    std::string last(const char* key, const char* absent = "") const {
        return valueIn(params_.rbegin(), params_.rend(), key, absent);
    }

private:
    // Walks the items in the direction of the iterators it is given. For the key "to", the item
    // "to=5" gives "5", a bare "to" gives "", and only a link without the key gives `absent`. Just
    // the piece after the first "=" is returned.
    static std::string valueIn(auto begin, auto end, const char* key, const char* absent) {
        const auto found =
            std::find_if(begin, end, [key](const auto& item) { return !item.empty() && item[0] == key; });
        if (found == end) return absent;
        return found->size() > 1 ? (*found)[1] : "";
    }

    std::string url_;
    Handler::Params params_;
};

int toNumber(const std::string& text) {
    return Variant(text).asInt();
}

bool isWebAddress(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

// The functions that open a screen.

struct ScreenLink {
    // For an entry with its own `open`, only leavesScreen reads this, since that function picks
    // the screen itself.
    LayerType screen;
    // True puts the screen on top of the current one, false makes it the new root.
    bool isPushed = false;
    /// The argument that takes the link's "id".
    const char* idArgument = nullptr;
    /// For a link that needs more than that.
    void (*open)(const Link&, Navigator*) = nullptr;
};

void openCampaign(const Link& link, Navigator* scene) {
    // A "url" of "news" with the type "tivol" becomes the web site's address followed by "/news".
    // With another type the text has to be a full web address, or the screen opens with an empty
    // one.
    std::string url = link.last("url");
    // Without the slash, the text could change the host.
    if (link.last("url_type") == "tivol") url = ServerAddresses::webSite() + (url.starts_with('/') ? "" : "/") + url;
    scene->pushLayer(LayerType::CampaignTop, {{"url", isWebAddress(url) ? url : ""}});
}

void openUserStatus(const Link& link, Navigator* scene) {
    const std::string code = link.first("id");
    // A link without an id, or with the player's own code, leads to the player's own status.
    // Another code is passed on as text, not as a number.
    if (code.empty() || code == ModelManager::getInstance()->getUserModel()->getFriendSearchCode()) {
        scene->pushLayer(LayerType::StatusSelf);
    } else {
        scene->pushLayer(LayerType::StatusFriend, {{"FriendSearchCode", code}}, true, TransitionAnimationType::Loading);
    }
}

void openStory(const Link& link, Navigator*) {
    // Only the type "2" selects the other stories. A missing or different type means the main
    // story.
    StoryController::getInstance()->loadStory(link.last("type") == "2" ? StoryType::Other : StoryType::Main,
                                              toNumber(link.last("chapter_id")), toNumber(link.last("ticket_id")), true,
                                              StoryController::TypeTicketEnd::None, true);
}

void openCharacterDetails(const Link& link, Navigator* scene) {
    // The choice travels through this static member and not through the arguments, so it is set
    // before the screen is pushed.
    LayerCharacterList::selectedIdx = toNumber(link.first("character_id"));
    scene->pushLayer(LayerType::CharacterDetails);
}

void openScenarioEvent(const Link& link, Navigator* scene) {
    constexpr int kRanking = 4010, kEpilogueShop = 9010, kSetSale = 9050;
    const auto* player =
        ScenarioEventModelManager::getInstance()->getScenarioEventUserModelManager()->getScenarioEventUserModel();
    // Entered means that the user's event data exists, that the entry flag is set and that a
    // partner has been chosen. The data may be null, so it is tested first.
    const bool hasEntered = player && player->getIsEntryFlg() &&
                            player->getUserStatus() != ScenarioEventUserModel::ScenarioEventUserStatus::NoPartner;
    // Without "to" this is -1, which matches none of the screens below and so leads to the event's
    // main screen.
    const int to = toNumber(link.last("to", "-1"));

    VariantMap arguments{{"scenario_event_id", toNumber(link.last("eventid"))}};
    LayerType screen = LayerType::ScenarioEvent;
    // The ranking is open to everybody, while the shop and the sale need an entered player. A link
    // with to=9050 from a player without a partner therefore falls through to the event's main
    // screen, with no "combined_sale_id" in the arguments.
    if (to == kRanking) {
        screen = LayerType::ScenarioEventRanking;
    } else if (hasEntered && to == kEpilogueShop) {
        screen = LayerType::ScenarioEventEpilogueShop;
    } else if (hasEntered && to == kSetSale) {
        screen = LayerType::ScenarioEventCombinedSale;
        arguments["combined_sale_id"] = toNumber(link.last("id"));
    }
    scene->replaceLayerAsRootLayer(screen, arguments);
}

constexpr bool kPushed = true;
constexpr bool kAsRoot = false;

// The values stand in the order screen, isPushed, idArgument. "birthday" with id=7 makes the
// birthday screen the root and gives it "birthday_id" 7. A name that is also in kOtherLinks would
// be found here first.
const std::map<std::string, ScreenLink> kScreenLinks = {
    {"top", {LayerType::Title}},
    {"mypage", {LayerType::MyPage}},
    {"shop", {LayerType::Shop}},
    {"minigame", {LayerType::MiniGameTop, kPushed}},
    {"heartgacha", {LayerType::Gacha}},
    {"specialgacha", {LayerType::EventGacha, kAsRoot, "GachaID"}},
    {"friend", {LayerType::FriendTop}},
    {"invite", {LayerType::InviteTop, kPushed}},
    {"newcomer", {LayerType::NewcomerTop}},
    {"eventtop", {LayerType::EventTop}},
    {"ranking", {LayerType::RankingTop}},
    {"status", {LayerType::StatusSelf, kPushed}},
    {"present", {LayerType::Presentbox, kPushed}},
    {"album", {LayerType::AlbumTop, kPushed}},
    {"mail", {LayerType::Mailbox, kPushed}},
    {"character", {LayerType::CharacterList, kPushed}},
    {"loginbonus", {LayerType::LoginBonus, kAsRoot, "login_bonus_id"}},
    {"combinedsale", {LayerType::CombinedSale, kAsRoot, "combined_sale_id"}},
    {"outlook", {LayerType::Outlook, kPushed}},
    {"birthday", {LayerType::Birthday, kAsRoot, "birthday_id"}},
    {"handoffsetting", {LayerType::HandoffSettingTop, kPushed}},
    {"campaign", {.screen = LayerType::CampaignTop, .open = openCampaign}},
    {"characterdetail", {.screen = LayerType::CharacterDetails, .open = openCharacterDetails}},
    {"story", {.screen = LayerType::Story, .open = openStory}},
    {"scenarioevent", {.screen = LayerType::ScenarioEvent, .open = openScenarioEvent}},
    {"userstatus", {.screen = LayerType::StatusSelf, .open = openUserStatus}},
};

void openScreen(const ScreenLink& target, const Link& link, Navigator* scene) {
    // An entry with its own function leaves everything to it, so isPushed and idArgument have no
    // effect there.
    if (target.open) return target.open(link, scene);
    VariantMap arguments;
    // The argument is set even when the link carries no id; the number then comes from an empty
    // text.
    if (target.idArgument) arguments[target.idArgument] = toNumber(link.first("id"));
    target.isPushed ? scene->pushLayer(target.screen, arguments)
                    : scene->replaceLayerAsRootLayer(target.screen, arguments);
}

// The functions that leave the page showing.

void showDialog(const Link& link, Navigator* scene) {
    auto* dialog =
        SystemDialog::create(link.last("title"), link.last("text"), SystemDialog::DialogButtonType::Acknowledge);
    // The dialog can outlast the scene, so the callback holds it weakly and does nothing once it
    // is gone.
    dialog->setCancelCallback([weak = WeakPtr<Navigator>(scene)] {
        if (Navigator* alive = weak.get()) alive->replaceLayerAsRootLayer(LayerType::Title);
    });
    dialog->show();
}

// Each entry picks its own parameters. "mailto" alone hands over the whole link instead of one
// value from it.
const std::map<std::string, void (*)(const Link&, Navigator*)> kOtherLinks = {
    {"mailto", [](const Link& link, Navigator*) { Handler::sendMail(link.url()); }},
    {"browser", [](const Link& link, Navigator*) { Handler::openURLWithBrowser(link.first("url")); }},
    {"Reminder", [](const Link&, Navigator*) { Handler::reviewReminder(); }},
    {"copy", [](const Link& link, Navigator*) { Handler::copyTextToClipboard(link.first("text")); }},
    {"back", [](const Link&, Navigator* scene) { scene->popLayer(); }},
    {"handoffsuccess", [](const Link&, Navigator* scene) { scene->replaceLayerAsRootLayer(LayerType::Title); }},
    {"dialog", showDialog},
};

}  // namespace

bool ApplicationFunctionHandler::handleURL(const std::string& url, Navigator* scene) {
    const Link link(url);
    // The entries of both tables use the scene without testing it, so a null one has to be stopped
    // here.
    if (link.function().empty() || !scene) return false;

    // Only now, since a page's own address may carry the device id.
    LOG("url=%s", url.c_str());
    if (const auto screen = kScreenLinks.find(link.function()); screen != kScreenLinks.end()) {
        openScreen(screen->second, link, scene);
    } else if (const auto other = kOtherLinks.find(link.function()); other != kOtherLinks.end()) {
        other->second(link, scene);
    } else {
        return false;
    }
    return true;
}

bool ApplicationFunctionHandler::leavesScreen(const std::string& url, const Navigator* scene) {
    const auto found = kScreenLinks.find(Link(url).function());
    // Functions of the other table are not found here and give false, so the page stays visible
    // while they run.
    if (found == kScreenLinks.end() || !scene) return false;
    const LayerType screen = found->second.screen;
    // With the shop link, this is true on another screen if the scene has a shop, and false when
    // the shop is already the current screen.
    return scene->hasScreen(screen) && screen != scene->getCurrentMainLayer()->getLayerType();
}

ApplicationFunctionHandler::Params ApplicationFunctionHandler::getParams(const std::string& url) {
    const std::vector<std::string> pieces = CommonUtility::split(url, "?");
    // An address without a query splits into a single piece and gives no parameters. Only the
    // piece after the first "?" is read, up to a second one if there is one.
    if (pieces.size() < 2) return {};
    Params params;
    // "func=shop&id=3" becomes {"func", "shop"} and {"id", "3"}, in the order of the link, which
    // is what first and last in Link rely on.
    for (const std::string& item : CommonUtility::split(pieces[1], "&"))
        params.push_back(CommonUtility::split(item, "="));
    return params;
}

void ApplicationFunctionHandler::reviewReminder() {
    UtilityAndroid::openURLWithBrowser(ServerAddresses::storePage());
}

void ApplicationFunctionHandler::openURLWithBrowser(const std::string& url) {
    // Any other address is ignored without a message.
    if (isWebAddress(url)) UtilityAndroid::openURLWithBrowser(url);
}

void ApplicationFunctionHandler::copyTextToClipboard(const std::string& text) {
    UtilityAndroid::copyToClipboard(text);
}

void ApplicationFunctionHandler::sendMail(const std::string& link) {
    UtilityAndroid::sendMail(link);
}
