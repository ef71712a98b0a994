/*
 * Turns the pending mission check into popups, one for each achieved mission, and clears the check
 * so that it is announced once. Each popup looks up its mission, present and item, builds one of
 * two layouts depending on whether all missions are complete, and puts an animated box in place of
 * a marker node. Its buttons run the caller's callback, close the popup and then change the screen
 * through the navigator found beforehand.
 */
#include "Layers/Shared/NewcomerAchievePopup.h"

#include "Animations/Presentbox.h"
#include "BaseClasses/Tags.h"
#include "Models/ModelManager.h"
#include "Models/Newcomer/NewcomerModelManager.h"
#include "Models/Present/PresentModelManager.h"
#include "ScreenKit/BaseLayerMain.h"
#include "ScreenKit/Navigator.h"
#include "layouts/story_flow/story_flow.h"

namespace {

using Received = popups::newcomer::NewcomerPresentReceivedPopup;
using AllReceived = popups::newcomer::NewcomerPresentReceivedClearPopup;
// The popup's height and its content node are taken from the first form for both, so the two must
// agree.
static_assert(Received::kContent == AllReceived::kContent && Received::kSize == AllReceived::kSize);

}  // namespace

bool NewcomerAchievePopup::showAchieved(const std::function<void()>& replaceLayerCallback) {
    NewcomerModelManager* missions = ModelManager::getInstance()->getNewcomerModelManager();
    // This reference keeps the check alive past the reset below, as the loop still reads it.
    const RefPtr<NewcomerCheckModel> check = missions->getNewcomerCheckModel();
    if (check->getAchievedNewcomerIdList().empty()) return false;
    missions->resetNewcomerCheckModel();
    for (const int id : check->getAchievedNewcomerIdList()) {
        // A mission that cannot be shown is skipped; the result is still true, as it tells only
        // that the list had entries.
        if (NewcomerAchievePopup* popup = create(id, check->getIsNewcomerAllComplete())) {
            popup->setReplaceLayerCallback(replaceLayerCallback);
            popup->show();
            // Has to follow show, because the navigator is looked up from the popup's place in the
            // scene.
            popup->prefetchBoard();
        }
    }
    return true;
}

bool NewcomerAchievePopup::initWithMission(int newcomerId, bool isAllComplete) {
    ModelManager* models = ModelManager::getInstance();
    const auto* mission = models->getNewcomerModelManager()->getNewcomerModelById(newcomerId);
    const auto* present = mission ? models->getPresentModelManager()->getPresentById(mission->getPresentId()) : nullptr;
    BaseItemModel* item = present ? present->getItem() : nullptr;
    constexpr char kTitle[] = "新人ミッションクリア";
    // A missing mission, present or item all end up as a null item, so past this line the three
    // pointers can be used without further checks.
    if (!item || !initByTemplate(templateHeight(Received::kSize, kTitle), kTitle)) return false;
    hideCloseButton();

    addPart(UIGenerator::create(isAllComplete ? AllReceived::kPath : Received::kPath,
                                withPlaceholders({mission->getName(), item->getName(), present->getItemCount()})));
    if (Node* base = findByTag(this, Received::kContent)) {
        auto* box = Presentbox::create(0.7f);
        // The layout's spot only marks where the box goes; the box takes its position and the spot
        // is removed.
        if (Node* spot = findByTag(base, isAllComplete ? AllReceived::kBox : Received::kBox)) {
            box->setPosition(spot->getPosition());
            spot->removeFromParent();
        }
        box->startAnimation();
        box->startEffect();
        base->addChild(box);
        box->startItemAnimation({item});
    }

    if (isAllComplete) {
        // With everything complete there is one way on, and it replaces the root screen. The
        // ordinary form pushes its screens over the present one instead.
        leaveOnTap(AllReceived::kCompletionReward, LayerType::NewcomerTop, true);
    } else {
        leaveOnTap(Received::kPresentBox, LayerType::Presentbox, false);
        leaveOnTap(Received::kMissions, LayerType::NewcomerTop, false);
    }
    return true;
}

void NewcomerAchievePopup::prefetchBoard() {
    // The board's pictures are decoded and taken in a few a frame while the popup is read, so that the tap that
    // leaves for the board, whose change asks for them again, finds them ready rather than taking them all in its
    // frame, where the board's answer is stored too.
    if (const Navigator* navigator = Navigator::of(this))
        BaseSprite::prefetchUnhurried(navigator->picturesOf(LayerType::NewcomerTop, {}), {});
}

void NewcomerAchievePopup::leaveOnTap(int tag, LayerType screen, bool asRoot) {
    onTap(this, tag, [this, screen, asRoot] {
        // The scene that it lies over, taken before it closes.
        const WeakPtr<Navigator> scene = Navigator::of(this);
        // The callback runs while the popup is still open. It or the closing may take the scene
        // away, so the weak pointer is checked before the change.
        if (replaceLayerCallback_) replaceLayerCallback_();
        hide();
        if (Navigator* navigator = scene)
            asRoot ? navigator->replaceLayerAsRootLayer(screen) : navigator->pushLayer(screen);
    });
}
