/*
 * Builds sprites and a button for the mini game's panels out of fixed picture paths. The icons go
 * through one helper that sets anchor and position, and the caller gets a node without a parent,
 * or null when it could not be made. The frame is the exception, since it is placed under a given
 * parent at once.
 */
#include "Layers/ScenarioEvent/Shop/UtilityMiniGame.h"

#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Placement.h"

namespace {

// A null from the sprite's creation is passed on, so callers of the icon methods have to check
// before they use the result.
BaseSprite* sprite(const std::string& path, Vec2 position, Vec2 anchorPoint) {
    BaseSprite* made = BaseSprite::create(path, true);
    if (!made) return nullptr;
    made->setAnchorPoint(anchorPoint);
    made->setPosition(position);
    return made;
}

}  // namespace

std::string UtilityMiniGame::goodOrExcellentPicture(bool excellent) {
    return excellent ? "minigame/result/minigame_result_icon_excellent.png"
                     : "minigame/result/minigame_result_icon_good.png";
}

BaseSprite* UtilityMiniGame::drawGoodOrExcellent(bool excellent, Vec2 position) {
    return sprite(goodOrExcellentPicture(excellent), position, anchor::kLeft);
}

BaseSprite* UtilityMiniGame::drawQueen(Vec2 position) {
    return sprite("minigame/result/minigame_result_icon_queen.png", position, anchor::kLeft);
}

BaseSprite* UtilityMiniGame::drawPalette(Vec2 position) {
    return sprite("scenario_event/minigame/scenario_event_minigame_result_icon_makeup_palette.png", position,
                  anchor::kLeft);
}

KRTButton* UtilityMiniGame::drawButtonBackToEventTop(Vec2 position) {
    constexpr char kPicture[] = "scenario_event/minigame/scenario_event_minigame_button_mypage.png";
    KRTButton* button = KRTButton::create(kPicture, kPicture, "", 0, SEButtonType::OK);
    if (!button) return nullptr;
    button->setAnchorPoint(anchor::kMiddle);
    button->setPosition(position);
    return button;
}

// With an area of 640 by 1136 at the origin, the top picture hangs from (320, 1136) and the bottom
// one stands on (320, 0).
void UtilityMiniGame::drawTopBottomDecoration(engine::Node* parent, const Rect& area) {
    const float middle = area.size.width / 2;
    place(parent, BaseSprite::create("common/background/common_background_frame_top.png", true), {middle, area.maxY()},
          anchor::kTop);
    place(parent, BaseSprite::create("common/background/common_background_frame_bottom.png", true),
          {middle, area.minY()}, anchor::kBottom);
}
