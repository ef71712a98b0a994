/*
 * Builds the room's menu from picture buttons that lead to other screens, and runs a guide over it
 * until that guide has been completed once. The buttons are created without a position and then
 * placed together by the hub layout. The guide opens when the layer starts to come in and reports
 * back through goNextStep and finishedTutorial. One first-access flag decides both whether the
 * guide opens and whether its pictures are listed for loading, so the two stay in step.
 */
#include "Layers/Room/LayerRoomTop.h"

#include <algorithm>

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "Layers/Avatar/AvatarParts.h"
#include "Layers/Shared/TutorialBaseLayer.h"
#include "layouts/dressup/dressup.h"

namespace {

using Hub = layout::room::Hub;
using Background = layout::room::HubBackground;
using Guide = layout::room::HubGuide;

constexpr auto kGuide = UserConfig::TutorialFirstAccessType::RoomTop;
constexpr int kGuideSteps = 3;

}  // namespace

std::vector<std::string> LayerRoomTop::picturesAtOpen() {
    // Its layouts' pictures come with the screen's own list (`screen=RoomTop`). Here: the first visit's guide.
    if (UserConfig::getInstance()->getFirstAccess(kGuide)) return {};
    return TutorialBaseLayer::picturesOf(kGuide);
}

LayerRoomTop* LayerRoomTop::createWithParentScene(Navigator* scene) {
    return engine::makeWith<LayerRoomTop>(&LayerRoomTop::initWithParentScene, scene);
}

bool LayerRoomTop::initWithParentScene(Navigator* scene) {
    if (!BaseLayerMain::initWithParentScene(scene)) return false;
    setCommonLayerConfig(kCommonFrame);
    addLayoutIn(this, Background::kPath, {{}, getLayerSize()});
    initWithView();
    return true;
}

void LayerRoomTop::initWithView() {
    // Each goes to its spot in the hub's layout.
    const auto add = [this](const char* name, std::function<void()> action) {
        return avatar_parts::addButton(this, engine::format("room/room_button_%s.png", name), anchor::kMiddle, {},
                                       std::move(action));
    };
    const auto push = [this](LayerType type) { return [this, type] { pushLayer(type); }; };
    const auto dressUp = [this](bool isGarden) {
        return [this, isGarden] { pushLayer(LayerType::AvatarChange, VariantMap{{"initWithGarden", isGarden}}); };
    };

    Node* closetRoom = add("closet_room", dressUp(false));
    Node* closetGarden = add("closet_garden", dressUp(true));
    // The garden's button is created and arranged even while the garden is closed; it is only
    // hidden, so the list below is the same in both cases.
    closetGarden->setVisible(avatar_parts::isGardenOpen());
    Node* album = add("album", push(LayerType::AlbumTop));
    Node* status = add("status", push(LayerType::StatusSelf));
    // Kept in a member because the guide's last step cuts its hole around this button.
    outlookButton_ = add("outlook", push(LayerType::Outlook));
    Node* itemBox = add("itembox", push(LayerType::ItemBoxTop));
    // The rankings take over as the root layer, while the other buttons push their screen on top
    // of the room.
    Node* ranking = add("ranking", [this] { replaceLayerAsRootLayer(LayerType::RankingTop); });
    arrange(Hub::kPath,
            {{Hub::kClosetRoom, closetRoom},
             {Hub::kClosetGarden, closetGarden},
             {Hub::kAlbum, album},
             {Hub::kStatus, status},
             {Hub::kOutlook, outlookButton_},
             {Hub::kItembox, itemBox},
             {Hub::kRanking, ranking}},
            Rect{{}, getLayerSize()});
}

void LayerRoomTop::transitionLayerAnimationWillStart(bool incoming) {
    if (!incoming || UserConfig::getInstance()->getFirstAccess(kGuide)) return;
    guide_ = TutorialBaseLayer::createWithType(kGuide);
    guide_->setDelegate(this);
    guide_->setStepCount(kGuideSteps);
    showBalloon();
    guide_->show(getParentScene());
}

void LayerRoomTop::showBalloon() {
    guide_->speakAt(spotRect(Guide::kPath, Guide::kSpeaker, getContentRect()).origin);
}

// Steps before the last only place the speaker again. At step 3, equal to kGuideSteps, the guide
// also highlights the outlook button and points an arrow at it.
void LayerRoomTop::goNextStep(int step) {
    if (!guide_) return;
    showBalloon();
    if (step != kGuideSteps) return;
    guide_->setStencilRect(spotRect(Guide::kPath, Guide::kHole, outlookButton_->getBoundingBox()));
    // Read after setStencilRect, since the arrow is placed relative to the hole that was just set.
    const Rect hole = guide_->getEffectRect();
    guide_->pointArrow(TutorialBaseLayer::arrowType::DownLeft, spotRect(Guide::kPath, Guide::kArrow, hole).origin);
}

// The flag is written only here, so a guide that is left before its end opens again the next time
// the room comes in.
void LayerRoomTop::finishedTutorial() {
    UserConfig::getInstance()->completedFirstAccess(kGuide);
}
