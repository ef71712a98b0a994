/*
 * Flattens the story status answer into two tables, one row for each character and one for each
 * story item, and joins them again on reading. The character id links the two. Chapters come in
 * lists by route, which become fixed columns for the shared, A and B routes.
 */
#include "Models/Progress/ProgressModelManager.h"

#include "Models/Model.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/AnswerKeys.h"

namespace {

Table statuses() {
    return Model::table(Model::TableType::StoryStatus);
}

Table storyItems() {
    return Model::table(Model::TableType::StoryStatusItemList);
}

/// The last entry of the route counts.
int chapterOf(const VariantMap& character, const char* listKey, const char* route) {
    // Stays 0 when the list has no entry for the route.
    int chapter = 0;
    for (const Variant& entry : getList(character, listKey)) {
        // No break, so a later entry for the route replaces an earlier one: with route "a" at
        // chapter 3 and then at chapter 5, the result is 5.
        if (getString(entry.asMap(), out::kRoute) == route) chapter = getInt(entry.asMap(), out::kChapterNo);
    }
    return chapter;
}

/// Both tables are rewritten from their first change: the answer comes with every finished mission and mostly
/// repeats the last one, so it writes little.
void saveStoryStatus(const VariantMap& data) {
    // Rows of all characters are gathered first, because each table is rewritten once as a whole.
    VariantList characters;
    VariantList items;
    for (const Variant& entry : getList(data, out::kCharaList)) {
        if (!entry.isMap()) continue;
        const VariantMap& character = entry.asMap();
        const int id = getInt(character, out::kCharaMstId);
        // Keys are the column names, so the column lists below need no second name. Route "0" is
        // the shared one.
        characters.emplace_back(VariantMap{{"chara_id", id},
                                           {"select_flg", getInt(character, out::kSelectFlg)},
                                           {"current_route_share", chapterOf(character, out::kCurrent, "0")},
                                           {"current_route_a", chapterOf(character, out::kCurrent, "a")},
                                           {"current_route_b", chapterOf(character, out::kCurrent, "b")},
                                           {"history_route_share", chapterOf(character, out::kHistory, "0")},
                                           {"history_route_a", chapterOf(character, out::kHistory, "a")},
                                           {"history_route_b", chapterOf(character, out::kHistory, "b")},
                                           {"comp_bonus_flg", getBool(character, out::kCompBonusFlg) ? 1 : 0}});
        // The ids sit in a list inside the item map. A character without items adds no row here
        // but keeps its status row.
        for (const int item : intsFrom(getList(getMap(character, out::kItemList), out::kItemMstId))) {
            items.emplace_back(VariantMap{{"chara_id", id}, {"item_id", item}});
        }
    }
    statuses().rewriteFromFirstChange(characters, {{"chara_id"},
                                                   {"select_flg"},
                                                   {"current_route_share"},
                                                   {"current_route_a"},
                                                   {"current_route_b"},
                                                   {"history_route_share"},
                                                   {"history_route_a"},
                                                   {"history_route_b"},
                                                   {"comp_bonus_flg"}});
    storyItems().rewriteFromFirstChange(items, {{"chara_id"}, {"item_id"}});
}

}  // namespace

ProgressModelManager::ProgressModelManager() {
    stores(action::kStoryStatus, saveStoryStatus);
}

RefList<ProgressModel> ProgressModelManager::getProgresses() const {
    // The items are not in these rows, so each record gets its own query below.
    RefList<ProgressModel> progresses = recordsFrom<ProgressModel>(statuses().rows("order by chara_id"));
    for (ProgressModel* progress : progresses) {
        // Ordered by row id, so items come back in the order stored; a character without rows gets
        // an empty list.
        progress->setItems(
            intsFrom(storyItems().rows("where chara_id = ? order by id", {progress->getCharacterId()}), "item_id"));
    }
    return progresses;
}
