/*
 * Times the building of the dress-up layer for a player who owns as many items as the item table
 * lists. A headless runtime is launched first, then the tables and the player's answer are filled,
 * and only the layer's creation and the pool's drain are timed.
 */
#include <benchmark/benchmark.h>

#include "App/SceneMain.h"
#include "Layers/Room/LayerAvatarChange.h"
#include "Models/Avatar/AvatarItemDBHelper.h"
#include "engine/app/Application.h"
#include "engine/app/Runtime.h"
#include "engine/scene/Director.h"
#include "tests/support/ModelWorld.h"

namespace {

class NoApplication : public engine::Application {
    bool applicationDidFinishLaunching() override {
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        return true;
    }
};

/// The dress-up screen with both its closets full. Budget: 50 ms.
void openCloset(benchmark::State& state) {
    NoApplication application;
    engine::Runtime runtime(application, {.assetsPath = test::buildFolder() / "content/assets", .headless = true});
    runtime.launch();
    const test::ModelWorld world;
    // Both lists are numbered alike, so an owned item_mst_id matches an item_id in the table. The
    // file has to be in place before the tables are built from it.
    world.writeFile("avatar/json/avatar_item.json", world.numbered(state.range(0), R"({"item_id": %1$d,
        "thumbnail_image": "../../item/thumbnail/item_gold.png", "category_selection_id": 5})"));
    AvatarItemDBHelper::createAllTables();
    const std::string owned = world.numbered(state.range(0), R"({"item_mst_id": %1$d, "count_flg": 1})");
    world.answer("avatar", R"({"have_avatar_list": )" + owned + "}");

    // Held by a RefPtr, the scene outlasts the drains in the loop.
    const RefPtr<SceneMain> scene = SceneMain::create(LayerType::RoomTop);
    for (auto _ : state) {
        benchmark::DoNotOptimize(LayerAvatarChange::createWithArguments({}, scene));
        engine::drainAutoreleasePool();
    }
    state.counters["errors"] = world.takeErrors().size();
}
BENCHMARK(openCloset)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
