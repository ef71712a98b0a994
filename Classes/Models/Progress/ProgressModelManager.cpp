#include "Models/Progress/ProgressModelManager.h"

#include "Models/Model.h"
#include "UtilClasses/Network/Actions.h"

namespace {

Table statuses() {
    return Model::table(Model::TableType::StoryStatus);
}

Table storyItems() {
    return Model::table(Model::TableType::StoryStatusItemList);
}

/// The last entry of the route counts.
int chapterOf(const VariantMap& character, const char* listKey, const char* route) {
    int chapter = 0;
    for (const Variant& entry : getList(character, listKey)) {
        if (getString(entry.asMap(), "route") == route) chapter = getInt(entry.asMap(), "chapter_no");
    }
    return chapter;
}

/// Both tables are rewritten from their first change: the answer comes with every finished mission and mostly
/// repeats the last one, so it writes little.
void saveStoryStatus(const VariantMap& data) {
    VariantList characters;
    VariantList items;
    for (const Variant& entry : getList(data, "chara_list")) {
        if (!entry.isMap()) continue;
        const VariantMap& character = entry.asMap();
        const int id = getInt(character, "chara_mst_id");
        characters.emplace_back(VariantMap{{"chara_id", id},
                                           {"select_flg", getInt(character, "select_flg")},
                                           {"current_route_share", chapterOf(character, "current", "0")},
                                           {"current_route_a", chapterOf(character, "current", "a")},
                                           {"current_route_b", chapterOf(character, "current", "b")},
                                           {"history_route_share", chapterOf(character, "history", "0")},
                                           {"history_route_a", chapterOf(character, "history", "a")},
                                           {"history_route_b", chapterOf(character, "history", "b")},
                                           {"comp_bonus_flg", getBool(character, "comp_bonus_flg") ? 1 : 0}});
        for (const int item : intsFrom(getList(getMap(character, "item_list"), "item_mst_id"))) {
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
    RefList<ProgressModel> progresses = recordsFrom<ProgressModel>(statuses().rows("order by chara_id"));
    for (ProgressModel* progress : progresses) {
        progress->setItems(
            intsFrom(storyItems().rows("where chara_id = ? order by id", {progress->getCharacterId()}), "item_id"));
    }
    return progresses;
}
