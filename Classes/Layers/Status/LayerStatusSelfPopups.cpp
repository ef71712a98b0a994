// The status page's popups: the editing of the name and the message board, the avatar that My Page shows, the
// endings reached, and the first visit's guide.

#include <algorithm>

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/Popup.h"
#include "BaseClasses/PopupInputError.h"
#include "BaseClasses/Tags.h"
#include "Layers/Shared/NewcomerAchievePopup.h"
#include "Layers/Shared/TutorialBaseLayer.h"
#include "Layers/Status/LayerStatusSelf.h"
#include "Layers/Status/PopupChangeIntroduction.h"
#include "Layers/Status/PopupChangeName.h"
#include "Layers/Status/TableViewClearEndHistory.h"
#include "Models/ModelManager.h"
#include "Models/Stores.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"
#include "UtilClasses/Platform/TextInput.h"
#include "UtilClasses/UserConfig.h"
#include "layouts/common/common.h"
#include "layouts/status/status.h"

namespace {

using Main = layout::status::StatusMainUi1Main;
using Board = layout::status::StatusMainUi3Msg;
using Bottom = layout::status::StatusMainUi4Bottom;
using Guide = layout::status::SelfGuide;
using Mode = ProfileTextPopup::Mode;

// Both the question whether the guide is due and the record that it is finished use this key.
constexpr auto kGuide = UserConfig::TutorialFirstAccessType::StatusSelf;
// The greeting from showGuide is the first step and goNextStep has a branch for each of 2, 3 and
// 4, so a change of this number needs a change there too.
constexpr int kGuideSteps = 4;
constexpr int kClearEndRow = 160, kClearEndFrame = 370;

/// Where the guide's part of that tag stands on a screen of that size.
Vec2 guidePlace(int tag, Size screen) {
    return spotRect(Guide::kPath, tag, {{}, screen}).origin;
}

/// How wide the guide's balloon of that tag is.
float balloonWidth(int tag) {
    return spotRect(Guide::kPath, tag, {}).size.width;
}

bool isGardenAvatar() {
    return stores::user()->getAvatarType() == UserModel::AvatarType::Garden;
}

}  // namespace

void LayerStatusSelf::didTapBtnChangeName() {
    if (PopupChangeName* popup = PopupChangeName::create(Mode::Input, stores::user()->getNickname())) {
        // As the delegate, the page hears of the popup's showing and closing, and popupShown and
        // popupRemoved carry the change on from there.
        popup->setDelegate(this);
        popup->show();
    }
}

void LayerStatusSelf::didTapBtnEditIntroduction() {
    if (PopupChangeIntroduction* popup =
            PopupChangeIntroduction::create(Mode::Input, stores::user()->getIntroduction())) {
        popup->setDelegate(this);
        popup->show();
    }
}

// The keyboard input waits until the popup is up. The cast to the common base covers both the name
// and the message board; confirm and done pages, and other popups, are passed over.
void LayerStatusSelf::popupShown(Popup* popup) {
    auto* page = dynamic_cast<ProfileTextPopup*>(popup);
    if (page && page->getMode() == Mode::Input) page->showTextInput();
}

// Decides what follows a closed popup by its class and mode. The flags it reads, getIsModifyName
// and getIsChanged, therefore have to be set before the popup hides.
void LayerStatusSelf::popupRemoved(Popup* popup) {
    if (auto* name = dynamic_cast<PopupChangeName*>(popup)) {
        // The name on the page changes only when the done page closes. A confirm page that closes
        // without the player having gone back to edit is followed by that done page, which takes
        // its name from the store.
        if (name->getMode() == Mode::Done) {
            setText(main_, Main::kName, stores::user()->getNickname());
        } else if (name->getMode() == Mode::Confirm && !name->getIsModifyName()) {
            if (PopupChangeName* done = PopupChangeName::create(Mode::Done, stores::user()->getNickname())) {
                done->setDelegate(this);
                done->show();
            }
        }
        return;
    }
    if (auto* board = dynamic_cast<PopupChangeIntroduction*>(popup)) {
        // Going back to edit also closes a confirm page, but leaves the flag false, so the done
        // popup comes only after a sent text.
        if (board->getMode() == Mode::Confirm && board->getIsChanged()) showIntroductionDone();
        return;
    }
    if (auto* error = dynamic_cast<PopupInputError*>(popup)) {
        // Once the error is closed the player returns to the text input that led to it, if the
        // popup holds one.
        if (error->getPreTextInput()) error->getPreTextInput()->show();
        return;
    }
    // Reached by popups of no class named above, such as the board's done popup, which is built
    // from a template.
    updateSelfIntroduciton();
}

void LayerStatusSelf::showIntroductionDone() {
    updateSelfIntroduciton();
    using Done = layout::status::PopupChangeIntroductionDone;
    Popup* done = Popup::createTemplateFor<Done>("メッセージボードの内容変更完了");
    done->addByJSON(Done::kPath);
    done->hideCloseButton();
    done->setDelegate(this);
    done->addByJSON(layout::common::BtnOK::kPath);
    // The missions that the change achieved follow once it has closed.
    done->closeOnTap(layout::common::BtnOK::kOk, [] { NewcomerAchievePopup::showAchieved(); });
    done->show();
}

void LayerStatusSelf::didTapBtnChangeAvatar() {
    // A plain toggle: Garden becomes Room, and whatever else is set becomes Garden.
    const int type = isGardenAvatar() ? static_cast<int>(UserModel::AvatarType::Room)
                                      : static_cast<int>(UserModel::AvatarType::Garden);
    // The switch stands first in the batch, with My Page and the status asked for after it.
    // didChangeAvatarType reads the type from the store, so it is run by done and not straight
    // after send.
    send({Request::getRequestParam(action::kAvatarSwitch, {{protocol::key::kAvatarType, type}}),
          Request::getRequestParam(action::kMypage), Request::getRequestParam(action::kStatus)},
         {.done = [this] { didChangeAvatarType(); }});
}

void LayerStatusSelf::didChangeAvatarType() {
    // By now the store holds the new type, so the word names what the player has just chosen: 庭
    // for the garden, 部屋 for the room.
    const char* word = isGardenAvatar() ? "庭" : "部屋";
    updateAvatarSwitch();
    // Puts the new avatar where the old one stood; the rest of the page stays as it is.
    showAvatarLayer();
    using Done = layout::status::PopupChangeAvatarTypeDone;
    Popup* popup = Popup::createTemplateFor<Done>("マイページ表示アバター設定");
    popup->addByJSON(Done::kPath,
                     {{"placeholders", VariantList{std::string("デフォルトでマイページに表示する\nアバターを") + word +
                                                   "に変更しました。"}}});
    popup->hideCloseButton();
    popup->show();
    popup->addBtnOK();
}

void LayerStatusSelf::didTapBtnClearEnd() {
    const int count = static_cast<int>(clearEnds_.size());
    // One ending gives 370 and three give 2 * 160 + 370 = 690. The cap is 80% of the layer's
    // height: on a layer 1000 high, four endings would need 850 and get 800.
    const int height =
        std::min((count - 1) * kClearEndRow + kClearEndFrame, static_cast<int>(getLayerSize().height * 0.8f));
    Popup* popup = Popup::createByTemplate(height, "クリアエンド履歴");
    using History = layout::status::ClearEndHistory;
    // The table's size follows from the content layer's, so the popup has to be made before the
    // table.
    const Rect place = spotRect(History::kPath, History::kTable, {{}, popup->getContentLayer()->getContentSize()});
    auto* table = TableViewClearEndHistory::create(place.size, clearEnds_);
    if (table) {
        popup->getContentLayer()->addChild(table);
        arrange(layout::status::ClearEndHistory::kPath, {{layout::status::ClearEndHistory::kTable, table}});
    }
    popup->show();
}

std::string LayerStatusSelf::greetingFor(std::string text, const std::string& nickname) {
    // Only the first marker is searched for, and the inserted name is not searched again: "%s, %s"
    // with the name "A%d" becomes "A%d, %s". A text without a marker comes back unchanged.
    if (const auto at = text.find("%s"); at != std::string::npos) text.replace(at, 2, nickname);
    return text;
}

void LayerStatusSelf::transitionLayerAnimationWillStart(bool incoming) {
    if (!incoming) return;
    setTitleBar("ステータス");
    // The guide comes up at each entry until finishedTutorial has recorded it, so one that was
    // broken off starts again from the greeting.
    if (!UserConfig::getInstance()->getFirstAccess(kGuide)) showGuide();
}

void LayerStatusSelf::showGuide() {
    auto* guide = TutorialBaseLayer::createWithType(kGuide);
    if (!guide) return;
    // Held weakly: the page does not keep the guide alive, and goNextStep checks that it is still
    // there.
    guide_ = guide;
    guide->setDelegate(this);
    guide->setStepCount(kGuideSteps);
    guide->setCharacterPosition(guidePlace(Guide::kSpeaker, getLayerSize()));
    const std::vector<std::string>& texts = guide->getModel()->getIntroduction();
    guide->showBalloonAndLabel(TutorialBaseLayer::balloonType::Right, guidePlace(Guide::kGreeting, getLayerSize()),
                               balloonWidth(Guide::kGreeting),
                               greetingFor(texts.empty() ? "" : texts.front(), stores::user()->getNickname()));
    guide->show(getParentScene(), 9999);
}

// Steps 2, 3 and 4 move the guide to the message board, the story progress button and the avatar
// switch in turn, then share one balloon call. If a step's part is not found, the guide stays as
// the step before left it.
void LayerStatusSelf::goNextStep(int step) {
    if (!guide_) return;
    using Arrow = TutorialBaseLayer::arrowType;
    using Steps = layout::status::SelfGuideSteps;
    // Arrow places are reckoned from the guide's effect rectangle at the moment of the call. Each
    // branch therefore sets the rectangle first; the other way round, the arrow would go by the
    // previous step's part.
    const auto tip = [this](int tag) { return spotRect(Steps::kPath, tag, guide_->getEffectRect()).origin; };
    Node* target = nullptr;
    if (step == 2) {
        target = findByTag(board_, Board::kBoard);
        if (!target) return;
        guide_->setRectByNode(target);
        guide_->pointArrow(Arrow::UpLeft, tip(Steps::kBoardArrow));
    } else if (step == 3) {
        target = findByTag(bottom_, Bottom::kClearHistory);
        if (!target) return;
        // The hole is as high as the button but takes its width from the layout, so it need not
        // match the button's own width.
        guide_->setStencilRectByNodeOriginAndSize(
            target, {spotRect(Steps::kPath, Steps::kHistoryHole, {}).size.width, target->getContentSize().height});
        guide_->pointArrow(Arrow::DownLeft, tip(Steps::kHistoryArrow));
    } else if (step == 4) {
        Node* button = findByTag(main_, Main::kAvatarSwitch);
        if (!button) return;
        Node* lock = button->getChildByTag(kGardenLock);
        // While the garden is closed the lock lies over the switch, so the guide frames the lock.
        guide_->setRectByNode(lock ? lock : button);
        guide_->pointArrow(Arrow::DownLeft, tip(Steps::kSwitchArrow));
    } else {
        // Other step numbers have no part to show: the arrow's animation is played and the balloon
        // is left alone.
        guide_->playArrowAnimation(true);
        return;
    }
    guide_->showBalloonAndLabelByModel(TutorialBaseLayer::balloonType::Right,
                                       guidePlace(Guide::kBalloon, getLayerSize()), balloonWidth(Guide::kBalloon));
    guide_->playArrowAnimation(true);
}

void LayerStatusSelf::finishedTutorial() {
    UserConfig::getInstance()->completedFirstAccess(kGuide);
}
