/*
 * Answers which route the user is on and which endings are cleared, names the matching pictures,
 * and adds pictures, buttons and layouts to a parent. The builders pass the new node to `place`
 * and return it, so that a caller can go on to arrange or change it. Nothing is kept here between
 * calls: the state is read from the models each time.
 */
#include "Layers/Gates/GateParts.h"

#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"
#include "Models/Appeal/AppealImageModelManager.h"
#include "Models/ModelManager.h"
#include "Models/Story/StoryAPIModel.h"
#include "Models/User/UserModel.h"
#include "engine/base/Log.h"

namespace gate {

Route currentRoute() {
    if (user()->isRouteType(UserModel::RouteType::A)) return Route::A;
    return user()->isRouteType(UserModel::RouteType::B) ? Route::B : Route::None;
}

std::string queenName(Route route) {
    if (route == Route::None) return {};
    return route == Route::A ? "プリティクイーン" : "ロイヤルクイーン";
}

bool isCleared(Route route, Ending ending) {
    using enum UserModel::RouteClearType;
    // The rows follow the order of `Ending`, and the column is 0 for route A and 1 for route B:
    // the secret ending of route B reads [1][1], which is B2. `Route::None` is ruled out before
    // the lookup, as it would otherwise read the column of route A.
    constexpr UserModel::RouteClearType kCodes[][2] = {{A1, B1}, {A2, B2}, {A3, B3}};
    return route != Route::None && user()->isClearRoute(kCodes[static_cast<int>(ending)][route == Route::B]);
}

std::string endingPicture(Route route, Ending ending, bool isOn) {
    // The enum's value becomes part of the file name: route B's secret ending, lit, gives
    // "story_root_end_button_secret_2_on.png". The last kind also carries the character's id.
    const int number = static_cast<int>(route);
    const char* state = isOn ? "on" : "off";
    if (ending == Ending::Normal)
        return engine::format("story/root_end/story_root_end_button_normal_%d_%s.png", number, state);
    if (ending == Ending::Secret)
        return engine::format("story/root_end/story_root_end_button_secret_%d_%s.png", number, state);
    return engine::format("chara/thumbnail/story/character_story_root_end_button_secret_max_%d_%s_%d.png", number,
                          state, user()->getCharaId());
}

const AppealImageModel* findAppeal(int position, int group) {
    ModelManager* models = ModelManager::getInstance();
    const AppealImageListModel* list = models->getAppealImageModelManager()->getAppealImageListModelByID(
        models->getStoryAPIModel()->getAppealID(), position, group);
    return list ? list->getAppealImageModelByIndex(0) : nullptr;
}

BaseSprite* addPicture(Node* parent, const std::string& path, Vec2 position, Vec2 anchorPoint) {
    return place(parent, BaseSprite::create(path), position, anchorPoint);
}

KRTButton* addButton(Node* parent, const std::string& path, Vec2 position, Vec2 anchorPoint,
                     std::function<void()> action) {
    KRTButton* button = place(parent, KRTButton::create(path), position, anchorPoint);
    onTap(button, std::move(action));
    return button;
}

Node* addLayout(Node* parent, const std::string& path, VariantList placeholders, Vec2 position, Vec2 anchorPoint) {
    Node* layout = UIGenerator::create(path, withPlaceholders(std::move(placeholders)));
    return place(parent, layout, position, anchorPoint);
}

void flank(Node* layout, int leftTag, int middleTag, int rightTag, float gap) {
    Node* left = findByTag(layout, leftTag);
    const Node* middle = findByTag(layout, middleTag);
    Node* right = findByTag(layout, rightTag);
    if (!left || !middle || !right) return;
    const Rect box = middle->getBoundingBox();
    // Each side moves by the distance between its edge and its goal, so its anchor point does not
    // matter. With the middle from 100 to 200, a gap of 10, and a left part at 60 whose right edge
    // is at 80, the new position is 60 + 100 - 10 - 80 = 70, which brings the edge to 90. The
    // boxes are in parent coordinates, so the three parts need a common parent.
    left->setPositionX(left->getPositionX() + box.minX() - gap - left->getBoundingBox().maxX());
    right->setPositionX(right->getPositionX() + box.maxX() + gap - right->getBoundingBox().minX());
}

}  // namespace gate
