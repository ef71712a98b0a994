#include "Models/Progress/ProgressModelManager.h"

#include "Models/Model.h"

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

void saveStoryStatus(const VariantMap& data) {
    statuses().remove();
    storyItems().remove();
    for (const Variant& entry : getList(data, "chara_list")) {
        if (!entry.isMap()) continue;
        const VariantMap& character = entry.asMap();
        const Column id("chara_id", "chara_mst_id");
        statuses().insert(character, {id,
                                      {"select_flg"},
                                      Column::fixed("current_route_share", chapterOf(character, "current", "0")),
                                      Column::fixed("current_route_a", chapterOf(character, "current", "a")),
                                      Column::fixed("current_route_b", chapterOf(character, "current", "b")),
                                      Column::fixed("history_route_share", chapterOf(character, "history", "0")),
                                      Column::fixed("history_route_a", chapterOf(character, "history", "a")),
                                      Column::fixed("history_route_b", chapterOf(character, "history", "b")),
                                      Column::fixed("comp_bonus_flg", getBool(character, "comp_bonus_flg"))});
        for (const int item : intsFrom(getList(getMap(character, "item_list"), "item_mst_id"))) {
            storyItems().insert({},
                                {Column::fixed("chara_id", id.valueFrom(character)), Column::fixed("item_id", item)});
        }
    }
}

}  // namespace

ProgressModelManager::ProgressModelManager() {
    stores("storyStatus", saveStoryStatus);
}

RefList<ProgressModel> ProgressModelManager::getProgresses() const {
    RefList<ProgressModel> progresses = recordsFrom<ProgressModel>(statuses().rows("order by chara_id"));
    for (ProgressModel* progress : progresses) {
        progress->setItems(
            intsFrom(storyItems().rows("where chara_id = ? order by id", {progress->getCharacterId()}), "item_id"));
    }
    return progresses;
}
