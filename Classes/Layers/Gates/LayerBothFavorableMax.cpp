#include "Layers/Gates/LayerBothFavorableMax.h"

#include "Layers/Gates/GateParts.h"
#include "Models/Appeal/AppealImageModelManager.h"
#include "Models/ModelManager.h"
#include "Models/Story/StoryAPIModel.h"

namespace {
constexpr int kAppealGroup = 3;
}  // namespace

bool LayerBothFavorableMax::initWithArguments(VariantMap arguments, SceneMain* scene) {
    if (!initEnding(std::move(arguments), scene)) return false;
    Vec2 plate = getContentRect().center();
    if (const AppealImageModel* appeal = gate::findAppeal(1, kAppealGroup))
        plate.y = gate::addPicture(this, appeal->getImagePath(), plate)->getBoundingBox().maxY() + 20;
    const gate::Route route = gate::currentRoute() == gate::Route::A ? gate::Route::A : gate::Route::B;
    addTitlePlate(gate::queenName(route) + "ルート", plate, anchor::kBottom);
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
