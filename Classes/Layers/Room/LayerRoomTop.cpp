#include "Layers/Room/LayerRoomTop.h"

#include <algorithm>

#include "BaseClasses/Buttons/KRTButton.h"
#include "Layers/Avatar/AvatarParts.h"
#include "Layers/Shared/TutorialBaseLayer.h"

namespace {

constexpr auto kGuide = UserConfig::TutorialFirstAccessType::RoomTop;
constexpr int kGuideSteps = 3;
constexpr char kBackground[] = "room/room_background.png";

}  // namespace

std::vector<std::string> LayerRoomTop::picturesAtOpen() {
    std::vector<std::string> pictures{kBackground};
    if (!UserConfig::getInstance()->getFirstAccess(kGuide))
        std::ranges::move(TutorialBaseLayer::picturesOf(kGuide), std::back_inserter(pictures));
    return pictures;
}

LayerRoomTop* LayerRoomTop::createWithParentScene(SceneMain* scene) {
    return engine::makeWith<LayerRoomTop>(&LayerRoomTop::initWithParentScene, scene);
}

bool LayerRoomTop::initWithParentScene(SceneMain* scene) {
    if (!BaseLayerMain::initWithParentScene(scene)) return false;
    setCommonLayerConfig(CommonLayerConfigType::All);
    setBackground(kBackground);
    initWithView();
    return true;
}

void LayerRoomTop::initWithView() {
    const auto [right, height] = getLayerSize();
    // Places are counted from the middle of the screen's height.
    const auto add = [this, middle = height / 2](const char* name, Vec2 corner, Vec2 at, std::function<void()> action) {
        return avatar_parts::addButton(this, engine::format("room/room_button_%s.png", name), corner,
                                       at + Vec2(0, middle), std::move(action));
    };
    const auto push = [this](LayerType type) { return [this, type] { pushLayer(type); }; };
    const auto dressUp = [this](bool isGarden) {
        return [this, isGarden] { pushLayer(LayerType::AvatarChange, VariantMap{{"initWithGarden", isGarden}}); };
    };

    add("closet_room", anchor::kTopRight, {right, 360}, dressUp(false));
    add("closet_garden", anchor::kTopLeft, {204, 310}, dressUp(true))->setVisible(avatar_parts::isGardenOpen());
    add("album", anchor::kTopLeft, {0, -25}, push(LayerType::AlbumTop));
    add("status", anchor::kTopLeft, {0, 280}, push(LayerType::StatusSelf));
    outlookButton_ = add("outlook", anchor::kTopLeft, {222, -55}, push(LayerType::Outlook));
    add("itembox", anchor::kTopRight, {right, -70}, push(LayerType::ItemBoxTop));
    add("ranking", anchor::kTopLeft, {175, -228}, [this] { replaceLayerAsRootLayer(LayerType::RankingTop); });
}

void LayerRoomTop::transitionLayerAnimationWillStart(bool incoming) {
    if (!incoming || UserConfig::getInstance()->getFirstAccess(kGuide)) return;
    guide_ = TutorialBaseLayer::createWithType(kGuide);
    guide_->setDelegate(this);
    guide_->setStepCount(kGuideSteps);
    showBalloon();
    guide_->show();
}

void LayerRoomTop::showBalloon() {
    guide_->speakAt({getContentRect().maxX() * 4 / 5, getContentRect().midY() + 250});
}

void LayerRoomTop::goNextStep(int step) {
    if (!guide_) return;
    showBalloon();
    if (step != kGuideSteps) return;
    guide_->setStencilRect({outlookButton_->getBoundingBox().origin + Vec2(15, 35), Size(205, 177)});
    const Rect hole = guide_->getEffectRect();
    guide_->pointArrow(TutorialBaseLayer::arrowType::DownLeft, {hole.maxX() + 70, hole.maxY() + 70});
}

void LayerRoomTop::finishedTutorial() {
    UserConfig::getInstance()->completedFirstAccess(kGuide);
}
