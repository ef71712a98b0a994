/*
 * Keeps the state of the queen training in two ways: the lists and the excellent count go through
 * tables, while the last outcomes of training and challenge stay in memory as records. The
 * constructor ties each action to the function that stores its answer. `save` lets the base class
 * store an answer and then copies the count from its table into a property. The two list queries
 * read their tables at each call.
 */
#include "Models/MiniGame/MiniGameModelManager.h"

#include "Models/Model.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/AnswerKeys.h"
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
    // The count lies at the top level of the answer, so the whole answer is passed as a list of
    // one row, from which this one column is taken.
    excellentCount().rewrite({Variant(data)}, {Column("excellent_count", out::kExcellentCount)});
    rivals().rewrite(getList(data, out::kFriendList), {Column::text("thumbnail_filename", out::kThumbnailFilename),
                                                       Column::text("nickname", out::kNickname),
                                                       {"avatar_point", out::kAvatarPoint},
                                                       {"minigame_point", out::kMinigamePoint},
                                                       Column::text("friend_search_code", out::kFriendSearchCode)});
}

void saveMiniGameHistory(const VariantMap& data) {
    // The keys of the answer and the columns are named separately; the columns are the names that
    // `MiniGameHistoryModel` reads.
    history().rewrite(getList(data, out::kMinigameList), {{"result", out::kResult},
                                                          {"timestamp", out::kTimestamp},
                                                          {"total_gold", out::kTotalGold},
                                                          {"add_gold", out::kAddGold},
                                                          {"total_minigame_point", out::kTotalMinigameP},
                                                          {"training_minigame_point", out::kTrainingMinigameP},
                                                          {"challenge_minigame_point", out::kChallengeMinigameP},
                                                          {"total_gacha_point", out::kTotalGachaP},
                                                          {"add_gacha_point", out::kAddGachaP}});
}

// Fills by hand the five fields that the rivals' table has; the other fields of the friend record
// keep their defaults. The avatar comes from "thumbnail_filename" here, not from
// "avatar_thumbnail_url" as in the message tables.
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
    // No table is written, so the outcome is lost with the manager.
    stores(action::kSetMinigame, [this](const VariantMap& data) {
        setMiniGameTrainingPlayModel(recordFrom<MiniGameTrainingPlayModel>(data));
    });
    stores(action::kChallengeResult, [this](const VariantMap& data) {
        setMiniGameChallengePlayModel(recordFrom<MiniGameChallengePlayModel>(data));
    });
}

void MiniGameModelManager::save(const VariantMap& element) {
    // The base class must store the answer first. Read before that, the count would lag by one
    // answer: with 2 in the table and 3 arriving, the property would stay at 2.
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
