/*
 * Builds the two-page fork screen and turns the page on show into a choice of route. The clear
 * condition button toggles the balloon of the current page and, while it is open, blocks both
 * paging and the select button. Selecting runs from a popup, through its button callback, to the
 * completion request, and success replaces this layer with the celebration. Page index 0 stands
 * for route A and 1 for route B throughout, in the request and in the next layer's arguments too.
 */
#include "Layers/Gates/LayerTurningPoint.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "Layers/Gates/GateParts.h"
#include "Models/Appeal/AppealImageModelManager.h"
#include "Models/Mission/MissionModelManager.h"
#include "Models/ModelManager.h"
#include "Models/User/UserModel.h"
#include "engine/actions/Actions.h"
#include "engine/scene/NinePatch.h"
#include "layouts/gates/gates.h"

namespace {

using Spots = layout::gates::TurningPointSpots;
constexpr int kBorderZOrder = 2;
constexpr float kBalloonSeconds = 0.1f;
constexpr const char* kPageBackgrounds[] = {
    "common/nine_patch/nine_patch_background/story/nine_patch_story_background_green.png",
    "common/nine_patch/nine_patch_background/story/nine_patch_story_background_pink.png",
};

}  // namespace

bool LayerTurningPoint::initWithArguments(VariantMap arguments, Navigator* scene) {
    if (!initGate(std::move(arguments), scene, kCommonFrame)) return false;
    const Rect& content = getContentRect();
    gate::addPicture(this, kCommonBackground, getLayerSize().center());
    // The pages have to exist before the loop below fills them through getPage.
    addPages({{{"story/turning_point/story_turning_point_button_1_on.png",
                "story/turning_point/story_turning_point_button_1_off.png"},
               {"story/turning_point/story_turning_point_button_2_on.png",
                "story/turning_point/story_turning_point_button_2_off.png"}}},
             content.maxY(), content.midY());

    // This button and the next are created without a position; arrange places them afterwards,
    // with separate spots for tall screens.
    Node* detail = gate::addButton(this, "story/turning_point/story_turning_point_button_clear_condition.png", {},
                                   anchor::kBottomLeft, [this] { didTapDetailBtn(); });
    Node* select = gate::addButton(this, "story/turning_point/story_turning_point_buttonselect_route.png", {},
                                   anchor::kBottomRight, [this] { didTapHeartBtn(); });
    arrange(Spots::kPath,
            {{isTall() ? Spots::kTallClearCondition : Spots::kClearCondition, detail},
             {isTall() ? Spots::kTallSelectRoute : Spots::kSelectRoute, select}},
            content);
    // Runs after the buttons are arranged, because the balloon's position is worked out from the
    // final bounding box of the clear condition button.
    for (int index = 0; index < kPageCount; ++index) {
        fillPage(index);
        addBalloon(index, spotRect(Spots::kPath, Spots::kBalloon, detail->getBoundingBox()).origin);
    }
    if (isTall()) addBorders(layout::gates::BorderSpots::kBelowTabs, kBorderZOrder);
    return true;
}

void LayerTurningPoint::fillPage(int index) {
    // The page up to the top right corner of the content area.
    const Rect page{{}, {getContentRect().maxX(), getContentRect().maxY()}};
    Node* background = place(getPage(index), engine::NinePatch::create(kPageBackgrounds[index]), {});
    arrange(Spots::kPath, {{Spots::kBackground, background}}, page);
    // Appeals are looked up by a number that starts at one, so page 0 asks for 1 and page 1 for 2.
    // When none is found, the page keeps just its background.
    if (const AppealImageModel* appeal = gate::findAppeal(index + 1, 1))
        arrange(Spots::kPath, {{Spots::kAppeal, gate::addPicture(getPage(index), appeal->getImagePath(), {})}}, page);
}

void LayerTurningPoint::addBalloon(int index, Vec2 position) {
    const gate::Route route = index == 0 ? gate::Route::A : gate::Route::B;
    // The queen's name comes first, then one picture per ending in the order of gate::kEndings,
    // chosen by whether that ending is cleared.
    VariantList placeholders{gate::queenName(route)};
    for (const gate::Ending ending : gate::kEndings)
        placeholders.push_back(gate::endingPicture(route, ending, gate::isCleared(route, ending)));
    balloons_[index] = gate::addLayout(this, layout::gates::ClearStatusBalloon::kPath, std::move(placeholders),
                                       position, anchor::kBottomLeft);
    // Scale zero keeps the balloon out of sight until didTapDetailBtn grows it to 1.
    balloons_[index]->setScale(0);
}

void LayerTurningPoint::didTapDetailBtn() {
    isDetailOpen_ = !isDetailOpen_;
    // The balloons are children of this layer, not of the pages, so an open one would stay behind
    // if the page turned under it.
    setPagingEnabled(!isDetailOpen_);
    for (int index = 0; index < kPageCount; ++index) {
        // Opening on page 1 scales balloon 1 to 1 and balloon 0 to 0; closing sends both to 0.
        const bool isOpen = isDetailOpen_ && index == getPageIndex();
        balloons_[index]->runAction(engine::act::scaleTo(kBalloonSeconds, isOpen ? 1 : 0));
    }
}

void LayerTurningPoint::didTapHeartBtn() {
    if (isDetailOpen_) return;
    const RouteSelectModel* fork =
        ModelManager::getInstance()->getMissionModelManager()->getRouteSelectModelByID(getMissionId());
    const int index = getPageIndex();
    const int required = index == 0 ? fork->getARouteParameter() : fork->getBRouteParameter();
    const int degree = index == 0 ? gate::user()->getLovePA() : gate::user()->getLovePB();
    // The index is captured at the tap, so the popup's button acts on the route whose degree was
    // checked here.
    missionPopups_->setBtnCallback([this, index] { didTapPopupSelectBtn(index); });
    // Meeting the requirement exactly is enough: with 100 required, a degree of 100 passes and 99
    // does not.
    missionPopups_->showTurningPointCheckCharmPopup(index, degree >= required, required);
}

void LayerTurningPoint::didTapPopupSelectBtn(int index) {
    const auto celebrate = [this, index] {
        // LayerTurningPointPerformance::effectFor reads this same route_index key to pick its
        // effect.
        replaceLayerAsRootLayer(LayerType::TurningPointPerformance, {{"route_index", index}}, false);
    };
    send(makeCompletion({{protocol::key::kSelectRoute, index}}), {.done = celebrate});
}
