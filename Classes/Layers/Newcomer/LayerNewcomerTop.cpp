#include "Layers/Newcomer/LayerNewcomerTop.h"

#include <ctime>

#include "Animations/CommonAction.h"
#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Placement.h"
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

constexpr int kFirstRowTag = 1000;
constexpr int kFreeCell = 5;
constexpr char kTimeLimitTimer[] = "timeLimit";
constexpr char kTapPicture[] = "common/button/common_button_tap.png";
constexpr char kTitle[] = "newcomer/newcomer_title.png";
constexpr char kNoticeButton[] = "newcomer/newcomer_button_notice.png";
constexpr char kClearBonusButton[] = "newcomer/newcomer_button_clear_bonus.png";
constexpr int kCells = 9;
constexpr char kSaleCharacter[] = "chara/thumbnail/minichara/character_minichara_11.png";

NewcomerModelManager* missions() {
    return ModelManager::getInstance()->getNewcomerModelManager();
}

/// Someone who has drawn the gacha needs no introduction to the board.
bool needsIntroduction() {
    const NewcomerModel* first = recordAt(missions()->getNewcomerModelMap(), NewcomerModel::kGacha);
    return first && !first->getIsAchieve();
}

/// The mission of a cell of the board, counted from 1; none for the free cell in the middle.
const NewcomerModel* missionAt(const NewcomerModelManager::Missions& board, int order) {
    return order == kFreeCell ? nullptr : NewcomerModelManager::missionAtOrder(board, order);
}

std::string cellPicture(const NewcomerModel* mission, int order, bool isComplete) {
    const bool isOpen = mission && !mission->getIsAchieve();
    const char* state = isComplete ? "disabled_" : isOpen ? "" : "clear_";
    return engine::format("newcomer/bingo/newcomer_bingo_%s%d.png", state, order);
}

void addTapHint(Node* cell) {
    const Rect box{{}, cell->getContentSize()};
    const Vec2 low = spotRect(Guide::kPath, Guide::kTapLow, box).origin;
    const Vec2 high = spotRect(Guide::kPath, Guide::kTapHigh, box).origin;
    auto* hint = BaseSprite::create(kTapPicture, true);
    hint->setAnchorPoint({1, 0});
    hint->setPosition(low);
    hint->setScale(0.3f);
    const auto glideTo = [](Vec2 to) { return act::easeInOut(act::moveTo(0.7f, to), 2); };
    hint->runAction(act::repeatForever(act::sequence({glideTo(high), glideTo(low)})));
    cell->addChild(hint);
}

}  // namespace

std::vector<std::string> LayerNewcomerTop::picturesAtOpen() {
    std::vector<std::string> pictures = {kTitle, kTapPicture, kNoticeButton, kClearBonusButton};
    const NewcomerModelManager::Missions board = missions()->getNewcomerModelMap();
    const bool isComplete = NewcomerModelManager::isComplete(board);
    for (int order = 1; order <= kCells; ++order)
        pictures.push_back(cellPicture(missionAt(board, order), order, isComplete));
    // A complete board has the narrator say so.
    if (isComplete)
        std::ranges::move(UIGenerator::picturesNamedIn(layout::common::CommonCharacterDialog::kPath),
                          std::back_inserter(pictures));
    if (saleOnOffer()) {
        pictures.push_back(kSaleCharacter);
        std::ranges::move(UIGenerator::picturesNamedIn(layout::newcomer::NewcomerSaleBalloon::kPath),
                          std::back_inserter(pictures));
    }
    return pictures;
}

bool LayerNewcomerTop::initWithParentScene(SceneMain* scene) {
    if (!BaseLayerMain::initWithParentScene(scene)) return false;
    setCommonLayerConfig(CommonLayerConfigType::StatusAndNavigation);
    setBackground();
    initWithView();
    return true;
}

void LayerNewcomerTop::initWithView() {
    const Rect& content = getContentRect();
    auto* title = BaseSprite::create(kTitle, true);
    addChild(title);
    timeLimit_ = BaseLabel::createWithTTF(FontUtils::getConfig(23, FontUtils::FontType::Bold), "");
    timeLimit_->setTextColor({95, 49, 3, 255});
    addChild(timeLimit_);
    // Where the first row's middle cell and the board's foot stand.
    const RefPtr<Node> firstRow = Node::create();
    const RefPtr<Node> boardFoot = Node::create();
    arrange(Top::kPath,
            {{Top::kTitle, title},
             {Top::kTimeLimit, timeLimit_},
             {Top::kFirstRow, firstRow.get()},
             {Top::kBoardFoot, boardFoot.get()}},
            content);

    const NewcomerModelManager::Missions board = missions()->getNewcomerModelMap();
    const bool isComplete = NewcomerModelManager::isComplete(board);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) addCell(board, row, column, firstRow->getPosition(), isComplete);
    }
    addButtons({content.minX(), content.minY(), content.size.width, boardFoot->getPositionY() - content.minY()});
    showCombinedSalePR();
    if (isComplete) showCompleteCharacter();
}

void LayerNewcomerTop::addCell(const NewcomerModelManager::Missions& board, int row, int column, Vec2 firstRow,
                               bool isComplete) {
    const int order = 3 * row + column + 1;
    const NewcomerModel* mission = missionAt(board, order);
    const bool isOpen = mission && !mission->getIsAchieve();

    auto* cell = KRTButton::create(cellPicture(mission, order, isComplete));
    const Size size = cell->getContentSize();
    cell->setPosition(firstRow +
                      Vec2(size.width * static_cast<float>(column - 1), -size.height * static_cast<float>(row)));
    cell->setTag(kFirstRowTag + row);
    addChild(cell);

    if (isComplete || !mission) {
        cell->setIsColorTouchEffectValid(false);
        cell->setTouchEnable(false);
        cell->setColor(engine::color::kWhite);
        return;
    }
    onTap(cell, [this, id = mission->getNewcomerId()] { onTouchedBingo(id); });
    if (isOpen) addTapHint(cell);
}

void LayerNewcomerTop::addButtons(const Rect& room) {
    if (room.size.height >= 221) {
        auto* top = place(this, BaseSprite::create("common/background/common_background_frame_top.png", true), {});
        auto* bottom =
            place(this, BaseSprite::create("common/background/common_background_frame_bottom.png", true), {});
        arrange(Top::kPath, {{Top::kFrameTop, top}, {Top::kFrameBottom, bottom}}, room);
    }
    auto* notice = place(this, KRTButton::create(kNoticeButton), {});
    auto* clearBonus = place(this, KRTButton::create(kClearBonusButton), {});
    arrange(Top::kPath, {{Top::kNotice, notice}, {Top::kClearBonus, clearBonus}}, room);
    onTap(notice, [this] { onTouchedNotice(); });
    onTap(clearBonus, [this] { onTouchedClearBonus(); });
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
    auto* character = KRTButton::create(kSaleCharacter);
    const float scale = away.size.width / character->getContentSize().width;
    character->setPosition(away.origin);
    character->setScale(scale);
    character->setRotation(-35);
    onTap(character, [this, id = info->getCombinedSaleId()] {
        replaceLayerAsRootLayer(LayerType::CombinedSale, VariantMap{{"combined_sale_id", id}});
    });
    addChild(character);

    // Its balloon and hint undo its scale and its tilt.
    const Rect box{{}, character->getBoundingBox().size};
    if (Node* balloon = UIGenerator::create(layout::newcomer::NewcomerSaleBalloon::kPath)) {
        balloon->setAnchorPoint({1, 0});
        balloon->setPosition(spotRect(Extras::kPath, Extras::kSaleBalloon, box).origin);
        balloon->setScale(1 / scale);
        balloon->setRotation(35);
        character->addChild(balloon);
    }
    const Rect tap = spotRect(Extras::kPath, Extras::kSaleTap, box);
    auto* hint = BaseSprite::create(kTapPicture, true);
    hint->setScale(tap.size.width / hint->getContentSize().width / scale);
    hint->setRotation(40);
    hint->setPosition(tap.origin);
    character->addChild(hint);

    const Vec2 peeking = spotRect(Extras::kPath, Extras::kSalePeek, area).origin;
    character->runAction(CommonAction::animationRanking(0.8f, 0.2f, peeking, 0, 0, peeking));
}

std::string LayerNewcomerTop::getTimeLimitText(long startTime) {
    constexpr long kHour = 3600, kDay = 24 * kHour;
    const std::time_t end = startTime + 14 * kDay;
    const long left = std::max<long>(end - CommonUtility::getClientTime(), 0);
    if (left <= 2 * kDay) {
        return engine::format("残りあと%d時間%d分", static_cast<int>(left / kHour),
                              static_cast<int>(left % kHour / 60));
    }
    std::tm date{};
    localtime_r(&end, &date);
    return engine::format("%d月%d日 %02d:%02dまで", date.tm_mon + 1, date.tm_mday, date.tm_hour, date.tm_min);
}

void LayerNewcomerTop::updateTimeLimit(float) {
    timeLimit_->setString("14日限定♡" + getTimeLimitText(missions()->getStartTime()));
}

void LayerNewcomerTop::willAppear() {
    hideTitleBarBackButton(false);
    updateTimeLimit(0);
    schedule(kTimeLimitTimer, 1, [this](float seconds) { updateTimeLimit(seconds); });
}

void LayerNewcomerTop::transitionLayerAnimationWillStart(bool incoming) {
    if (!incoming) return unschedule(kTimeLimitTimer);

    UserConfig* config = UserConfig::getInstance();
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
    needsIntroduction() ? showTutorial() : config->completedFirstAccess(FirstAccess::Newcomer);
}

void LayerNewcomerTop::didFinishTransitionLayerAnimation(bool incoming) {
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
    guide->setCharacterPosition(spotRect(Guide::kPath, Guide::kCharacter, content).origin +
                                guide->getCharacter()->getBoundingBox().size.center());
    guide->showBalloonAndLabel(TutorialBaseLayer::balloonType::Left,
                               spotRect(Guide::kPath, Guide::kBalloon, content).origin, 300, guide->getInterduction());

    Node* cell = getChildByTag(kFirstRowTag);
    guide->pointArrow(TutorialBaseLayer::arrowType::UpLeft,
                      spotRect(Guide::kPath, Guide::kArrow, cell->getBoundingBox()).origin);
    guide->setRectByNode(cell);
    guide->show();
}

void LayerNewcomerTop::finishedTutorial() {
    UserConfig::getInstance()->completedFirstAccess(FirstAccess::NewcomerStory);
    UserConfig::getInstance()->completedFirstAccess(FirstAccess::Newcomer);
}

void LayerNewcomerTop::transitionLayer(int newcomerId) {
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
