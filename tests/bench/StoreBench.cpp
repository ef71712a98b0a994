/*
 * Times two database writes, the saving of a server answer and the building of the avatar tables,
 * at sizes that grow fourfold so that a cost rising faster than the rows shows in the linear fit.
 * Input is prepared before each loop and stays out of the time.
 */
#include <benchmark/benchmark.h>

#include "Models/AnswerDispatch.h"
#include "Models/Avatar/AvatarItemDBHelper.h"
#include "tests/support/ModelWorld.h"

namespace {

/// Budget: 20 ms for 1,000 rows.
void storeAnswer(benchmark::State& state) {
    const test::ModelWorld world;
    const Variant items = world.json(world.numbered(state.range(0), R"({"item_mst_id": %1$d, "item_count": 3})"));
    const VariantMap element = {{"action", "item"}, {"data", VariantMap{{"item_list", items}}}};
    // Each pass saves the same rows, so from the second on their ids have been stored before.
    for (auto _ : state) AnswerDispatch().saveResponse(element);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(storeAnswer)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

/// Budget: 1 s for 10,000 items.
void buildAvatarDatabase(benchmark::State& state) {
    const test::ModelWorld world;
    world.writeFile("avatar/json/avatar_item.json", world.numbered(state.range(0), R"({"item_id": %1$d, "shop_id": %1$d,
        "item_name": "ドレス %1$d", "description": "夜会のための一着です。", "thumbnail_image": "%1$d.png",
        "frame_image": "frame.png", "category_selection_id": 5, "charm_value": 30, "gold_price": 1500})"));
    // One number fills a whole row, so material 7 belongs to item 7 and draws 7.png.
    world.writeFile("avatar/json/avatar_material.json", world.numbered(state.range(0), R"({"material_id": %1$d,
        "item_id": %1$d, "avatar_image": "%1$d.png", "category_drawing_id": 7, "x": 10, "y": 20})"));
    for (auto _ : state) AvatarItemDBHelper::createAllTables();
    state.SetComplexityN(state.range(0));
}
BENCHMARK(buildAvatarDatabase)
    ->Arg(2500)
    ->Arg(10000)
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
