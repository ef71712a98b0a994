#pragma once

#include "BaseClasses/Popup.h"

class PopupFriendMenu;

/// Hears how the friend menu ended, as the player closes its last page.
class PopupFriendMenuDelegate {
public:
    virtual void popupFriendMenuDidDeleteFriend(PopupFriendMenu* /*menu*/) {}
    virtual void popupFriendMenuDidAddBlacklist(PopupFriendMenu* /*menu*/) {}

protected:
    ~PopupFriendMenuDelegate() = default;
};

/// The friend menu of another player's status page: a chain of pages, each a popup of its own, with which the player
/// removes a friend or puts a user on her black list. Each page opens the next with the same user, relation and
/// delegate, and the last one tells the delegate.
class PopupFriendMenu final : public Popup {
public:
    enum class PopupFriendMenuMode { Top = 1, AddBlacklistConfirm = 2, AddBlacklistDone = 3, RemoveFriendConfirm = 4 };

    static constexpr char kModeKey[] = "PopupFriendMenuModeKey";
    static constexpr char kFriendIdKey[] = "FriendId";
    static constexpr char kUserTypeKey[] = "UserType";
    /// The relation numbered as the status page does: 1 is a friend.
    static constexpr int kFriend = 1;

    /// `options` must hold the three keys above; the two flags are those of every popup's, and go unused.
    static PopupFriendMenu* createFromJsonFile(const std::string& path, bool center, const VariantMap& options,
                                               bool realtime);
    bool initWithJson(const std::string& path, const VariantMap& options);

    PopupFriendMenuMode getPopupFriendMenuMode() const { return mode_; }
    const std::string& getFriendId() const { return friendId_; }
    int getUserType() const { return userType_; }
    PopupFriendMenuDelegate* getDelegate() const { return delegate_; }
    void setDelegate(PopupFriendMenuDelegate* delegate) { delegate_ = delegate; }

    /// A new top page, of the friend's menu or of anyone else's.
    void popupFriendMenu_Top(bool isFriend);

private:
    void initPopupTop();
    void initPopupAddBlacklistConfirm();
    void initPopupRemoveFriendConfirm();
    /// The next page of the chain; this one closes.
    void openPage(PopupFriendMenuMode mode, const std::string& path);

    void didTapBtnDismissFriend();
    void didTapBtnAddToBlacklist();
    void didTapBtnAbortRemovingFriend();
    void didTapBtnExecuteAddingBlacklist();
    void didTapBtnDone();
    void didTapBtnAbortAddingBlacklist();
    void didTapBtnExecuteRemovingFriend();
    void didDeleteFriend();
    void didRefreshFriendList();

    PopupFriendMenuMode mode_ = PopupFriendMenuMode::Top;
    std::string friendId_;
    int userType_ = 0;
    WeakPtr<PopupFriendMenuDelegate> delegate_;
};
