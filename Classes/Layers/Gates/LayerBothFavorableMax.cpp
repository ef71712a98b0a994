/*
 * Builds an ending screen from an appeal picture, the title plate, the narrator and the offer of a
 * new love. Once the screen has slid in, the presents come first, and checkDisplayPopup then
 * decides whether the rewards still have to be told. That decision rests on a flag in the story
 * model, which LayerRouteEnd sets.
 */
#include "Layers/Gates/LayerBothFavorableMax.h"

#include "BaseClasses/Arrangement.h"
#include "Layers/Gates/GateParts.h"
#include "Models/Appeal/AppealImageModelManager.h"
#include "Models/ModelManager.h"
#include "Models/Story/StoryAPIModel.h"

namespace {
constexpr int kAppealGroup = 3;
}  // namespace

bool LayerBothFavorableMax::initWithArguments(VariantMap arguments, Navigator* scene) {
    if (!initEnding(std::move(arguments), scene)) return false;
    using Spots = layout::gates::BothMaxSpots;
    const AppealImageModel* appeal = gate::findAppeal(1, kAppealGroup);
    const Node* picture = appeal ? gate::addPicture(this, appeal->getImagePath(), getContentRect().center()) : nullptr;
    // Whatever is not route A counts as B here, so the title has a queen name even when no route
    // is current.
    const gate::Route route = gate::currentRoute() == gate::Route::A ? gate::Route::A : gate::Route::B;
    Node* title = addTitlePlate(gate::queenName(route) + "ルート");
    if (picture) {
        // The title is placed against the picture's own box, so it needs the picture; without one
        // it takes a spot in the content area.
        arrange(Spots::kPath, {{Spots::kOverAppeal, title}}, picture->getBoundingBox());
    } else {
        arrange(Spots::kPath, {{Spots::kTitle, title}}, getContentRect());
    }
    addNarrator();
    offerNewLove();
    return true;
}

void LayerBothFavorableMax::didFinishTransitionLayerAnimation(bool incoming) {
    if (incoming) showPresents([this] { checkDisplayPopup(); });
}

void LayerBothFavorableMax::checkDisplayPopup() {
    StoryAPIModel* story = ModelManager::getInstance()->getStoryAPIModel();
    // The flag says that the route end screen has announced the rewards already.
    story->getIsNextBothRouteMax() ? story->setIsNextBothRouteMax(false) : showRewards();
}
