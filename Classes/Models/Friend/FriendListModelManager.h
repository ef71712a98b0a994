#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "Models/Friend/FriendListModel.h"
#include "Models/Friend/FriendProgressModel.h"
#include "Models/Store/AnswerStore.h"
#include "UtilClasses/ShownManager.h"

/// The lists of other players, the feed of friends' progress, and the user whose status was last asked for.
class FriendListModelManager final : public AnswerStore {
public:
    FriendListModelManager();

    /// Makes that list the current one, with the server's last entry first.
    void load(FriendListModel::FriendListType type);
    RefList<FriendListModel> getFriendList() const { return current_; }
    /// The viewed user; null before the first "userStatus" answer.
    FriendListModel* getFriend() const { return viewed_; }
    RefList<FriendProgressModel> getFriendsProgress() const;

    /// The players of each list whose entry the player has not seen.
    int getFriendListNotReadCount();
    int getFriendRequestReceivedNotReadCount();
    int getFriendRequestSentNotReadCount();

private:
    void saveUserStatus(const VariantMap& data);
    int countNotRead(FriendListModel::FriendListType type, ShownManager::ShownType shownType);
    const std::vector<std::string>& codesOf(FriendListModel::FriendListType type);

    /// The friend codes of a list as its table held them at a version of it.
    struct Codes {
        std::optional<std::uint64_t> version;
        std::vector<std::string> codes;
    };

    RefList<FriendListModel> current_;
    std::map<FriendListModel::FriendListType, Codes> codes_;
    RefPtr<FriendListModel> viewed_;
};
