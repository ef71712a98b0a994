/*
 * Builds the chain of popups for removing a friend or blacklisting a user. createFromJsonFile
 * makes a page from a layout path and an options map, and initWithJson reads the mode, user id and
 * relation from that map and wires the buttons of that mode. A tap handler either moves on through
 * openPage, which hides the current page and hands its state to a new one, or sends a batch of
 * requests whose callback continues the chain. Blacklisting ends on a done page of this class,
 * while removal ends on a plain prompt.
 */
#include "Layers/Status/PopupFriendMenu.h"

#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"
#include "Models/Friend/FriendRequests.h"
#include "Models/Message/MessageRequests.h"
#include "UtilClasses/Network/SendBatch.h"
#include "UtilClasses/Print.h"
#include "UtilClasses/ShownManager.h"
#include "layouts/status/friend.h"

namespace {

using Mode = PopupFriendMenu::PopupFriendMenuMode;
using TopForFriend = layout::status::PopupFriendMenu;
using TopForOthers = layout::status::PopupFriendMenuOthers;
using BlacklistConfirm = layout::status::PopupAddBlacklistConfirm;
using BlacklistDone = layout::status::PopupAddBlacklistDone;
using RemoveConfirm = layout::status::PopupRemoveFriendConfirm;
// initPopupTop binds the blacklist button by the friend layout's tag whichever top layout is
// loaded, so the two tags must stay equal.
static_assert(TopForFriend::kBlacklist == TopForOthers::kBlacklist);

struct Page {
    const char* path;
    Size size;
    const char* title;
};

// Keyed by path: a layout that is to open as a page of this menu needs a row here, or initWithJson
// refuses it.
constexpr Page kPages[] = {
    {TopForFriend::kPath, TopForFriend::kSize, "フレンドメニュー"},
    {TopForOthers::kPath, TopForOthers::kSize, "フレンドメニュー"},
    {BlacklistConfirm::kPath, BlacklistConfirm::kSize, "ブラックリスト追加"},
    {BlacklistDone::kPath, BlacklistDone::kSize, "ブラックリスト追加完了"},
    {RemoveConfirm::kPath, RemoveConfirm::kSize, "フレンド解除確認"},
};

// The result points into the static table, so it stays valid for good. Null means that the path
// has no row.
const Page* pageAt(const std::string& path) {
    for (const Page& page : kPages) {
        if (path == page.path) return &page;
    }
    return nullptr;
}

}  // namespace

PopupFriendMenu* PopupFriendMenu::createFromJsonFile(const std::string& path, bool, const VariantMap& options, bool) {
    LOG("%s", path.c_str());
    return engine::makeWith<PopupFriendMenu>(&PopupFriendMenu::initWithJson, path, options);
}

bool PopupFriendMenu::initWithJson(const std::string& path, const VariantMap& options) {
    // Checked before anything is read, so that a page never starts with a default user or
    // relation.
    for (const char* key : {kModeKey, kFriendIdKey, kUserTypeKey}) {
        if (!options.contains(key)) return false;
    }
    mode_ = static_cast<Mode>(getInt(options, kModeKey));
    friendId_ = getString(options, kFriendIdKey);
    userType_ = getInt(options, kUserTypeKey);
    const Page* page = pageAt(path);
    // The order matters: an unknown path stops here before `page` is dereferenced, and the
    // template has to succeed before the layout is put into the content layer.
    if (!page || !initByTemplate(templateHeight(page->size, page->title), page->title)) return false;
    UIGenerator::addByJSON(getContentLayer(), path, options);
    switch (mode_) {
        case Mode::Top: initPopupTop(); break;
        case Mode::AddBlacklistConfirm: initPopupAddBlacklistConfirm(); break;
        case Mode::AddBlacklistDone:
            // The OK button has to be added before a tap can be bound to its tag.
            addBtnOK();
            closeOnTap(kOKButton, [this] { didTapBtnDone(); });
            break;
        case Mode::RemoveFriendConfirm: initPopupRemoveFriendConfirm(); break;
    }
    return true;
}

void PopupFriendMenu::initPopupTop() {
    Node* content = getContentLayer();
    // Only a friend can be dismissed, so for any other relation this handler is not bound.
    if (userType_ == kFriend) onTap(content, TopForFriend::kDismiss, [this] { didTapBtnDismissFriend(); });
    onTap(content, TopForFriend::kBlacklist, [this] { didTapBtnAddToBlacklist(); });
}

void PopupFriendMenu::initPopupAddBlacklistConfirm() {
    onTap(getContentLayer(), BlacklistConfirm::kAbort, [this] { didTapBtnAbortAddingBlacklist(); });
    onTap(getContentLayer(), BlacklistConfirm::kExecute, [this] { didTapBtnExecuteAddingBlacklist(); });
}

void PopupFriendMenu::initPopupRemoveFriendConfirm() {
    onTap(getContentLayer(), RemoveConfirm::kAbort, [this] { didTapBtnAbortRemovingFriend(); });
    onTap(getContentLayer(), RemoveConfirm::kExecute, [this] { didTapBtnExecuteRemovingFriend(); });
}

// The new page gets its delegate before it is shown. If it cannot be made, the chain ends with
// nothing open, as this page is already hidden.
void PopupFriendMenu::openPage(Mode mode, const std::string& path) {
    hide();
    PopupFriendMenu* page = createFromJsonFile(
        path, true, {{kModeKey, static_cast<int>(mode)}, {kFriendIdKey, friendId_}, {kUserTypeKey, userType_}}, false);
    if (!page) return;
    page->setDelegate(delegate_);
    // Past the top page the player leaves through the page's own buttons, whose handlers carry the
    // chain on or back.
    if (mode != Mode::Top) page->hideCloseButton();
    page->show();
}

// The flag picks only the layout. The new page still gets this page's userType_, which decides
// whether dismissal is bound, so the two should agree.
void PopupFriendMenu::popupFriendMenu_Top(bool isFriend) {
    openPage(Mode::Top, isFriend ? TopForFriend::kPath : TopForOthers::kPath);
}

void PopupFriendMenu::didTapBtnDismissFriend() {
    openPage(Mode::RemoveFriendConfirm, RemoveConfirm::kPath);
}

void PopupFriendMenu::didTapBtnAddToBlacklist() {
    openPage(Mode::AddBlacklistConfirm, BlacklistConfirm::kPath);
}

void PopupFriendMenu::didTapBtnAbortRemovingFriend() {
    // Always the friend's menu, since the removal page is opened only from the dismiss button,
    // which is bound for friends alone.
    popupFriendMenu_Top(true);
}

void PopupFriendMenu::didTapBtnAbortAddingBlacklist() {
    // Relations 1 to 4 have a top page to go back to: 1 reopens the friend's menu and 3 the menu
    // for others. With a value such as 0 or 5 the popup just closes.
    if (userType_ >= 1 && userType_ <= 4) {
        popupFriendMenu_Top(userType_ == kFriend);
    } else {
        hide();
    }
}

void PopupFriendMenu::didTapBtnExecuteAddingBlacklist() {
    // The change goes first, followed by the lists to be fetched again: the blacklist, four friend
    // lists and each message list.
    VariantList batch = {requests::addBlacklist(friendId_), requests::blacklist()};
    for (const FriendList list :
         {FriendList::Friends, FriendList::ReceivedRequests, FriendList::SentRequests, FriendList::Recommended})
        batch.push_back(requests::friendList(list));
    for (const Variant& list : requests::messageLists()) batch.push_back(list);
    // One callback serves both outcomes, so the done page opens as well when the batch reports
    // changed resources.
    const auto added = [this] { openPage(Mode::AddBlacklistDone, BlacklistDone::kPath); };
    sendBatch(this, std::move(batch), {.done = added, .resourcesChanged = added});
}

void PopupFriendMenu::didTapBtnDone() {
    // The delegate is held weakly, so it is taken into a local pointer and tested before the call.
    if (PopupFriendMenuDelegate* delegate = delegate_) delegate->popupFriendMenuDidAddBlacklist(this);
}

void PopupFriendMenu::didTapBtnExecuteRemovingFriend() {
    const auto removed = [this] { didDeleteFriend(); };
    sendBatch(this, {requests::deleteFriend(friendId_)}, {.done = removed, .resourcesChanged = removed});
}

void PopupFriendMenu::didDeleteFriend() {
    // The user's id is dropped from the shown records both as a friend and as a sender of a
    // request.
    ShownManager::getInstance()->remove(ShownManager::ShownType::Friend, friendId_);
    ShownManager::getInstance()->remove(ShownManager::ShownType::ReceivedRequest, friendId_);
    // The page closes at once, but lives on in the refresh's callbacks and the prompt's, so that the prompt can tell
    // the delegate, if it is still there, however the refresh ends: the friend is gone in any case.
    const auto refreshed = [self = RefPtr(this)] { self->didRefreshFriendList(); };
    // The refresh has no owner, overlay or error dialog, so it runs unseen behind the closing
    // page, and a failure leads to the same prompt as a success.
    sendBatch(nullptr, {requests::friendList(FriendList::Friends)},
              {.done = refreshed,
               .resourcesChanged = refreshed,
               .failed = [refreshed](RequestError*) { refreshed(); },
               .dialog = ErrorDialog::None,
               .overlay = false});
    hide();
}

void PopupFriendMenu::didRefreshFriendList() {
    Popup* prompt = Popup::createPrompt("この方をフレンドから解除しました。");
    if (!prompt) return;
    // The prompt's callback holds this page, so the delegate gets a live menu whose friend id it
    // can still read, although the page itself is hidden.
    prompt->closeOnTap(kOKButton, [self = RefPtr(this)] {
        if (PopupFriendMenuDelegate* delegate = self->delegate_) delegate->popupFriendMenuDidDeleteFriend(self.get());
    });
    prompt->show();
}
