#include "Models/MiniGame/MiniGameModelManager.h"

#include "Models/Model.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/ShownText.h"

namespace {

Table excellentCount() {
    return Model::table(Model::TableType::MiniGameTable);
}

Table rivals() {
    return Model::table(Model::TableType::MiniGameFriendListTable);
}

Table history() {
    return Model::table(Model::TableType::MiniGameHistoryTable);
}

void saveMiniGame(const VariantMap& data) {
    excellentCount().rewrite({Variant(data)}, {Column("excellent_count")});
    rivals().rewrite(getList(data, "friend_list"),
                     {Column::text("thumbnail_filename"), Column::text("nickname"), "avatar_point", "minigame_point",
                      Column::text("friend_search_code")});
}

void saveMiniGameHistory(const VariantMap& data) {
    history().rewrite(getList(data, "minigame_list"), {{"result"},
                                                       {"timestamp"},
                                                       {"total_gold"},
                                                       {"add_gold"},
                                                       {"total_minigame_point", "total_minigame_p"},
                                                       {"training_minigame_point", "training_minigame_p"},
                                                       {"challenge_minigame_point", "challenge_minigame_p"},
                                                       {"total_gacha_point", "total_gacha_p"},
                                                       {"add_gacha_point", "add_gacha_p"}});
}

FriendListModel* rivalFrom(const VariantMap& row) {
    auto* rival = engine::make<FriendListModel>();
    rival->setAvatarThumbnail(getString(row, "thumbnail_filename"));
    rival->setNickname(ShownText::cut(getString(row, "nickname"), ShownText::kName));
    rival->setAvatarPoint(getInt(row, "avatar_point"));
    rival->setMiniGamePoint(getInt(row, "minigame_point"));
    rival->setFriendSearchCode(getString(row, "friend_search_code"));
    return rival;
}

}  // namespace

MiniGameModelManager::MiniGameModelManager() {
    stores(action::kMinigame, saveMiniGame);
    stores(action::kMinigameHistory, saveMiniGameHistory);
    stores(action::kSetMinigame, [this](const VariantMap& data) {
        setMiniGameTrainingPlayModel(recordFrom<MiniGameTrainingPlayModel>(data));
    });
    stores(action::kChallengeResult, [this](const VariantMap& data) {
        setMiniGameChallengePlayModel(recordFrom<MiniGameChallengePlayModel>(data));
    });
}

void MiniGameModelManager::save(const VariantMap& element) {
    AnswerStore::save(element);
    setExcellentCount(getInt(excellentCount().row(), "excellent_count"));
}

RefList<FriendListModel> MiniGameModelManager::getMiniGameFriendList() const {
    RefList<FriendListModel> list;
    for (const Variant& row : rivals().rows()) list.emplace_back(rivalFrom(row.asMap()));
    return list;
}

RefList<MiniGameHistoryModel> MiniGameModelManager::getMiniGameHistoryList() const {
    return recordsFrom<MiniGameHistoryModel>(history().rows());
}
