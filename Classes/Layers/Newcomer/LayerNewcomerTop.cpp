/*
 * Shows a board of three by three missions for new players, with a deadline, a sale that peeks in
 * and guidance for the first visits. `initWithView` builds the board from the missions as they
 * stand at that moment, and a tap on a cell passes on the mission's id. On entry the transition
 * callbacks choose between a story, the tutorial and the present popup by the first-access flags
 * in `UserConfig`. The deadline's timer starts in `willAppear` and stops when the screen leaves.
 * `picturesAtOpen` relies on the same helpers as the board, so that both arrive at the same
 * pictures.
 */
#include "Layers/Newcomer/LayerNewcomerTop.h"

#include <ctime>

#include "Animations/CommonAction.h"
#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/Shared/GachaEntrance.h"
#include "Layers/Shared/TutorialBaseLayer.h"
#include "Layers/StoryFlow/StoryController.h"
#include "Models/CombinedSale/CombinedSaleModelManager.h"
#include "Models/ModelManager.h"
#include "Models/Newcomer/NewcomerModelManager.h"
#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/FontUtils.h"
#include "engine/actions/Actions.h"
#include "layouts/common/common.h"
#include "layouts/home/newcomer.h"

namespace act = engine::act;
using engine::Node;

namespace {

using FirstAccess = UserConfig::TutorialFirstAccessType;
using Top = layout::newcomer::NewcomerTop;
using Extras = layout::newcomer::NewcomerTopExtras;
using Guide = layout::newcomer::NewcomerTopGuide;
using Tap = layout::newcomer::NewcomerTap;
using Sale = layout::newcomer::NewcomerSale;

// A cell's tag is this plus its row, so 1000 to 1002, and the three cells of a row share one tag.
constexpr int kFirstRowTag = 1000;
// The middle of the board: row 1 and column 1, both counted from 0, give 3 * 1 + 1 + 1 = 5.
constexpr int kFreeCell = 5;
constexpr char kTimeLimitTimer[] = "timeLimit";
constexpr int kCells = 9;
/// Below the board, the room that its frames need.
constexpr float kFramesRoom = 221;

NewcomerModelManager* missions() {
    return ModelManager::getInstance()->getNewcomerModelManager();
}

/// Someone who has drawn the gacha needs no introduction to the board.
bool needsIntroduction() {
    // A missing gacha mission counts as no need for the introduction.
    const NewcomerModel* first = recordAt(missions()->getNewcomerModelMap(), NewcomerModel::kGacha);
    return first && !first->getIsAchieve();
}

/// The mission of a cell of the board, counted from 1; none for the free cell in the middle.
const NewcomerModel* missionAt(const NewcomerModelManager::Missions& board, int order) {
    // Null therefore also means a cell without a mission, which the callers treat as neither open
    // nor tappable.
    return order == kFreeCell ? nullptr : NewcomerModelManager::missionAtOrder(board, order);
}

std::string cellPicture(const NewcomerModel* mission, int order, bool isComplete) {
    // A complete board overrides each cell's own state. The free cell has no mission and so counts
    // as cleared: on an unfinished board its picture is newcomer_bingo_clear_5.png.
    const bool isOpen = mission && !mission->getIsAchieve();
    const char* state = isComplete ? "disabled_" : isOpen ? "" : "clear_";
    return engine::format("newcomer/bingo/newcomer_bingo_%s%d.png", state, order);
}

void addTapHint(Node* cell) {
    // The hint becomes a child of the cell, so its two ends are measured from the cell's own
    // corner.
    const Rect box{{}, cell->getContentSize()};
    const Vec2 low = spotRect(Guide::kPath, Guide::kTapLow, box).origin;
    const Vec2 high = spotRect(Guide::kPath, Guide::kTapHigh, box).origin;
    Node* hint = UIGenerator::create(Tap::kPath);
    if (!hint) return;
    hint->setPosition(low);
    // Starts at the low end and returns to it, so the repeat has no jump. One round takes 1.4
    // seconds.
    const auto glideTo = [](Vec2 to) { return act::easeInOut(act::moveTo(0.7f, to), 2); };
    hint->runAction(act::repeatForever(act::sequence({glideTo(high), glideTo(low)})));
    cell->addChild(hint);
}

}  // namespace

std::vector<std::string> LayerNewcomerTop::picturesAtOpen() {
    // Its layouts' pictures come with the screen's own list (`screen=NewcomerTop`). Here: the cells as the missions
    // stand, and what shows over the board.
    std::vector<std::string> pictures;
    // The cells are named by the same rule as in `addCell`; a change to one has to reach the
    // other, or the list would name pictures that the board does not use.
    const NewcomerModelManager::Missions board = missions()->getNewcomerModelMap();
    const bool isComplete = NewcomerModelManager::isComplete(board);
    for (int order = 1; order <= kCells; ++order)
        pictures.push_back(cellPicture(missionAt(board, order), order, isComplete));
    // A complete board has the narrator say so.
    if (isComplete)
        std::ranges::move(UIGenerator::picturesNamedIn(layout::common::CommonCharacterDialog::kPath),
                          std::back_inserter(pictures));
    // Asks the same question as `showCombinedSalePR`, so the sale's pictures are listed only when
    // the sale would show.
    if (saleOnOffer()) {
        for (const char* layout : {Sale::kPath, layout::newcomer::NewcomerSaleBalloon::kPath})
            std::ranges::move(UIGenerator::picturesNamedIn(layout), std::back_inserter(pictures));
    }
    return pictures;
}

bool LayerNewcomerTop::initWithParentScene(Navigator* scene) {
    if (!BaseLayerMain::initWithParentScene(scene)) return false;
    setCommonLayerConfig(kCommonFrame);
    setBackground();
    initWithView();
    return true;
}

void LayerNewcomerTop::initWithView() {
    const Rect& content = getContentRect();
    Node* top = addLayoutIn(this, Top::kPath, {{}, getLayerSize()});
    // Created before anything can return early, because `updateTimeLimit` writes to it without a
    // check.
    timeLimit_ = BaseLabel::createWithTTF(FontUtils::getConfig(23, FontUtils::FontType::Bold), "");
    timeLimit_->setTextColor({95, 49, 3, 255});
    addChild(timeLimit_);
    // Where the first row's middle cell and the board's foot stand.
    Node* firstRow = findByTag(top, Top::kFirstRow);
    Node* boardFoot = findByTag(top, Top::kBoardFoot);
    // Both are needed as reference points: the cells are laid out from the first row and the
    // buttons from the board's foot.
    if (!firstRow || !boardFoot) return;
    arrange(Top::kPath,
            {{Top::kTitle, findByTag(top, Top::kTitle)},
             {Top::kTimeLimit, timeLimit_},
             {Top::kFirstRow, firstRow},
             {Top::kBoardFoot, boardFoot}},
            content);

    // One snapshot and one verdict on completeness serve all nine cells, so they cannot disagree
    // with each other.
    const NewcomerModelManager::Missions board = missions()->getNewcomerModelMap();
    const bool isComplete = NewcomerModelManager::isComplete(board);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) addCell(board, row, column, firstRow->getPosition(), isComplete);
    }
    // The room runs from the content's foot up to the board's foot. It can be measured only now,
    // because the arranging above sets the board's foot.
    addButtons(top, {content.minX(), content.minY(), content.size.width, boardFoot->getPositionY() - content.minY()});
    showCombinedSalePR();
    if (isComplete) showCompleteCharacter();
}

void LayerNewcomerTop::addCell(const NewcomerModelManager::Missions& board, int row, int column, Vec2 firstRow,
                               bool isComplete) {
    // Counts from 1, row by row: row 0 holds 1 to 3 and row 2 holds 7 to 9.
    const int order = 3 * row + column + 1;
    const NewcomerModel* mission = missionAt(board, order);
    const bool isOpen = mission && !mission->getIsAchieve();

    auto* cell = KRTButton::create(cellPicture(mission, order, isComplete));
    const Size size = cell->getContentSize();
    // `firstRow` is the place of the first row's middle cell, hence `column - 1`. With cells of
    // 200 by 200, row 2 and column 0 lie at (-200, -400) from it.
    cell->setPosition(firstRow +
                      Vec2(size.width * static_cast<float>(column - 1), -size.height * static_cast<float>(row)));
    cell->setTag(kFirstRowTag + row);
    addChild(cell);

    // On a complete board no cell reacts any more; before that, only the free one does not.
    if (isComplete || !mission) {
        cell->setIsColorTouchEffectValid(false);
        cell->setTouchEnable(false);
        cell->setColor(engine::color::kWhite);
        return;
    }
    // The callback keeps the id and not the mission record. A mission that is already achieved can
    // still be tapped; only the open ones get the moving hint.
    onTap(cell, [this, id = mission->getNewcomerId()] { onTouchedBingo(id); });
    if (isOpen) addTapHint(cell);
}

void LayerNewcomerTop::addButtons(Node* board, const Rect& room) {
    // The frames are dropped where they would not fit: with the board's foot at 300 and the
    // content's at 80, the room is 220, one short of 221, and both are hidden. The other parts are
    // arranged in either case.
    const bool framesFit = room.size.height >= kFramesRoom;
    for (const int frame : {Top::kFrameTop, Top::kFrameBottom}) setShown(board, frame, framesFit);
    if (framesFit)
        arrange(Top::kPath,
                {{Top::kFrameTop, findByTag(board, Top::kFrameTop)},
                 {Top::kFrameBottom, findByTag(board, Top::kFrameBottom)}},
                room);
    arrange(Top::kPath,
            {{Top::kMiddle, findByTag(board, Top::kMiddle)},
             {Top::kNotice, findByTag(board, Top::kNotice)},
             {Top::kClearBonus, findByTag(board, Top::kClearBonus)}},
            room);
    onTap(board, Top::kNotice, [this] { onTouchedNotice(); });
    onTap(board, Top::kClearBonus, [this] { onTouchedClearBonus(); });
}

void LayerNewcomerTop::showCompleteCharacter() {
    Node* dialog = UIGenerator::create(
        layout::common::CommonCharacterDialog::kPath,
        withPlaceholders({"これで全てのミッションクリアだ。おめでとう。\nまあ、これから頑張れよ。"}));
    if (!dialog) return;
    addChild(dialog);
    arrange(Extras::kPath, {{Extras::kDialog, dialog}}, {{}, getContentRect().size});
}

const CombinedSaleNewcomerInfoModel* LayerNewcomerTop::saleOnOffer() {
    CombinedSaleModelManager* sales = ModelManager::getInstance()->getCombinedSaleModelManager();
    const CombinedSaleNewcomerInfoModel* info = sales->getCombinedSaleNewcomerInfo();
    // The sale has to be known and at least one of its items still purchasable; if any link is
    // missing the result is null. The info is returned rather than the sale, since the callers
    // need only its id or the fact that there is one.
    const CombinedSaleModel* sale = info ? sales->getCombinedSaleModelById(info->getCombinedSaleId()) : nullptr;
    const bool isOnOffer = sale && findRecord(sale->getItemList(), &CombinedSaleItemModel::getStatus,
                                              CombinedSaleItemModel::CombinedSaleItemStatus::Purchasable);
    return isOnOffer ? info : nullptr;
}

void LayerNewcomerTop::showCombinedSalePR() {
    const CombinedSaleNewcomerInfoModel* info = saleOnOffer();
    if (!info) return;

    const Rect area{{}, getContentRect().size};
    const Rect away = spotRect(Extras::kPath, Extras::kSaleAway, area);
    Node* sale = UIGenerator::create(Sale::kPath);
    auto* character = sale ? findByTag<KRTButton>(sale, Sale::kCharacter) : nullptr;
    if (!character) return;
    // The layout gives the width to show the character at: 300 for a picture 600 wide makes a
    // scale of 0.5.
    const float scale = away.size.width / character->getContentSize().width;
    // Starts at the spot called away; the action at the end brings it to where it peeks in.
    character->setPosition(away.origin);
    character->setScale(scale);
    character->setRotation(-35);
    onTap(character, [this, id = info->getCombinedSaleId()] {
        replaceLayerAsRootLayer(LayerType::CombinedSale, VariantMap{{"combined_sale_id", id}});
    });
    addChild(sale);

    // Its balloon and hint undo its scale and its tilt.
    const Rect box{{}, character->getBoundingBox().size};
    if (Node* balloon = UIGenerator::create(layout::newcomer::NewcomerSaleBalloon::kPath)) {
        balloon->setAnchorPoint({1, 0});
        balloon->setPosition(spotRect(Extras::kPath, Extras::kSaleBalloon, box).origin);
        // A child inherits its parent's scale and rotation, so at a scale of 0.5 the balloon gets
        // 2 and appears at its own size, and its 35 degrees cancel the character's -35.
        balloon->setScale(1 / scale);
        balloon->setRotation(35);
        character->addChild(balloon);
    }
    const Rect tap = spotRect(Extras::kPath, Extras::kSaleTap, box);
    Node* hints = UIGenerator::create(Tap::kPath);
    if (Node* hint = hints ? findByTag(hints, Tap::kMark) : nullptr) {
        hint->setAnchorPoint(anchor::kMiddle);
        // The first division gives the scale wanted on screen, the second takes out the parent's.
        // With a spot 60 wide, a hint 120 wide and a parent at 0.5, the result is 1, which shows
        // the hint 60 wide.
        hint->setScale(tap.size.width / hint->getContentSize().width / scale);
        // Against the parent's -35 this leaves the hint tilted by 5 degrees.
        hint->setRotation(40);
        hint->setPosition(tap.origin);
        character->addChild(hints);
    }

    const Vec2 peeking = spotRect(Extras::kPath, Extras::kSalePeek, area).origin;
    // Target and last position are the same point here, whereas the home screen's ranking badge
    // passes its start outside as the last one.
    character->runAction(CommonAction::animationRanking(0.8f, 0.2f, peeking, 0, 0, peeking));
}

std::string LayerNewcomerTop::getTimeLimitText(long startTime) {
    constexpr long kHour = 3600, kDay = 24 * kHour;
    // The deadline is 14 days after the start, counted in seconds.
    const std::time_t end = startTime + 14 * kDay;
    // Held at 0 once the deadline has passed, so the text stays at 0 hours and 0 minutes instead
    // of going negative.
    const long left = std::max<long>(end - CommonUtility::getClientTime(), 0);
    // In the last two days the text counts down in whole hours and minutes, without days: 91800
    // seconds give 25 hours and 30 minutes. Exactly two days left already reads as 48 hours and 0
    // minutes.
    if (left <= 2 * kDay) {
        return engine::format("残りあと%d時間%d分", static_cast<int>(left / kHour),
                              static_cast<int>(left % kHour / 60));
    }
    std::tm date{};
    // The date is given in the device's time zone. `tm_mon` counts from 0, which is why 1 is added
    // below.
    localtime_r(&end, &date);
    return engine::format("%d月%d日 %02d:%02dまで", date.tm_mon + 1, date.tm_mday, date.tm_hour, date.tm_min);
}

void LayerNewcomerTop::updateTimeLimit(float) {
    // The start time is read afresh at each tick, so a change in the manager shows within a
    // second.
    timeLimit_->setString("14日限定♡" + getTimeLimitText(missions()->getStartTime()));
}

void LayerNewcomerTop::willAppear() {
    hideTitleBarBackButton(false);
    // Written at once, so that the label does not wait for the timer's first tick.
    updateTimeLimit(0);
    schedule(kTimeLimitTimer, 1, [this](float seconds) { updateTimeLimit(seconds); });
}

void LayerNewcomerTop::transitionLayerAnimationWillStart(bool incoming) {
    // Ends the timer that `willAppear` started.
    if (!incoming) return unschedule(kTimeLimitTimer);

    UserConfig* config = UserConfig::getInstance();
    // On the first visit the flag is set before the story loads, so the story is not started
    // twice. The return leaves the tutorial for a later entry, when this flag is set and the next
    // one is not. Without a need for the introduction, control falls through to the check below.
    if (!config->getFirstAccess(FirstAccess::NewcomerStory)) {
        config->completedFirstAccess(FirstAccess::NewcomerStory);
        if (needsIntroduction()) {
            StoryController::getInstance()->loadStory(StoryType::Other, missions()->getChapterId(),
                                                      missions()->getTicketId(), true,
                                                      StoryController::TypeTicketEnd::Newcomer, false);
            return;
        }
    }
    if (config->getFirstAccess(FirstAccess::Newcomer)) return;
    // Players who need no introduction have the tutorial marked as done without seeing it, which
    // also opens the way for the present popup.
    needsIntroduction() ? showTutorial() : config->completedFirstAccess(FirstAccess::Newcomer);
}

void LayerNewcomerTop::didFinishTransitionLayerAnimation(bool incoming) {
    // Waits for the tutorial's flag, so that the popup does not open over a tutorial still in
    // progress.
    if (incoming && UserConfig::getInstance()->getFirstAccess(FirstAccess::Newcomer) &&
        missions()->isNotReceivePresent()) {
        showNotReceivePresentPopup();
    }
}

void LayerNewcomerTop::didFinishTransitionLayer(bool) {
    hideTitleBarBackButton(false);
}

void LayerNewcomerTop::showTutorial() {
    const Rect& content = getContentRect();
    auto* guide = TutorialBaseLayer::createWithType(FirstAccess::Newcomer);
    guide->setDelegate(this);
    // The spot marks a corner of the character, so half of its box is added to reach its middle.
    guide->setCharacterPosition(spotRect(Guide::kPath, Guide::kCharacter, content).origin +
                                guide->getCharacter()->getBoundingBox().size.center());
    const Rect balloon = spotRect(Guide::kPath, Guide::kBalloon, content);
    guide->showBalloonAndLabel(TutorialBaseLayer::balloonType::Left, balloon.origin, balloon.size.width,
                               guide->getInterduction());

    // The whole first row carries this tag, and its leftmost cell was added first, so the guide
    // points at mission 1. The cells have to exist by now, as the result is used without a check.
    Node* cell = getChildByTag(kFirstRowTag);
    guide->pointArrow(TutorialBaseLayer::arrowType::UpLeft,
                      spotRect(Guide::kPath, Guide::kArrow, cell->getBoundingBox()).origin);
    guide->setRectByNode(cell);
    guide->show(getParentScene());
}

void LayerNewcomerTop::finishedTutorial() {
    // The story's flag is set as well, so that a finished tutorial is not followed by the
    // introduction on a later visit.
    UserConfig::getInstance()->completedFirstAccess(FirstAccess::NewcomerStory);
    UserConfig::getInstance()->completedFirstAccess(FirstAccess::Newcomer);
}

void LayerNewcomerTop::transitionLayer(int newcomerId) {
    // Leads from a mission to the place where it can be fulfilled. The two ticket missions share
    // one way, into the story, and an id that is not listed does nothing.
    switch (newcomerId) {
        case NewcomerModel::kGacha: return transitionToGacha(*this);
        case NewcomerModel::kMiniGame: return replaceLayerAsRootLayer(LayerType::MiniGameTop);
        case NewcomerModel::kFriendRequest: return pushLayer(LayerType::SearchFriend);
        case NewcomerModel::kFirstTickets:
        case NewcomerModel::kMoreTickets: return StoryController::getInstance()->loadStoryFromServer();
        case NewcomerModel::kMyPage: return replaceLayerAsRootLayer(LayerType::MyPage);
        case NewcomerModel::kIntroduction: return pushLayer(LayerType::StatusSelf);
        case NewcomerModel::kReadLetter: return pushLayer(LayerType::Mailbox);
        default: break;
    }
}
