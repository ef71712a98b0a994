/*
 * Builds the screen that follows a spent ticket and leads on into the story. Setup reads the
 * ticket's record, picks the tutorial step and lays out the button early, because the progress
 * frame and the tutorial arrow are placed from it. On the first appearance the badge counts down,
 * the tutorial step starts and the rewards' popups follow, after the full-screen appeal if one was
 * prepared. The two tutorial missions keep the button locked until their request is answered or
 * cancelled. The list of pictures to decode repeats the choices that setup makes, so the two have
 * to change together.
 */
#include "Layers/StoryFlow/LayerTicketEnd.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/Batch.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/Shared/Partner.h"
#include "Layers/Shared/TutorialBaseLayer.h"
#include "Layers/StoryFlow/StoryController.h"
#include "Models/Appeal/AppealImageModelManager.h"
#include "Models/ModelManager.h"
#include "Models/Stores.h"
#include "Models/Story/StoryAPIModel.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Print.h"
#include "UtilClasses/ProductionManager/ParticleEffectManager.h"
#include "UtilClasses/UserConfig.h"
#include "engine/actions/Actions.h"
#include "engine/effects/ParticleSystem.h"
#include "layouts/story_flow/story_flow.h"

namespace act = engine::act;
using engine::Node;
using Guide = UserConfig::TutorialFirstAccessType;

namespace {

using Spots = layout::story_flow::TicketEndSpots;

// The id in a record that has no appeal; `findAppeal` then returns null without searching.
constexpr int kNoAppeal = -1;
/// The prologue's chapters that count down to the choice of a partner, and that point at the button.
constexpr int kCountdownChapter = 2;
constexpr int kArrowChapter = 3;
// The ids that `sendCompleteTutorialMission` reports as completed, one for each tutorial mission
// that sends a request.
constexpr int kTicketIntroductionMission = 26;
constexpr int kTicketZeroMission = 27;
// The badge shows this fixed number after the refill; it is not read from the user's data.
constexpr int kRefilledTickets = 5;
constexpr float kAppealEasing = 3.5f;
constexpr char kPopupsTimer[] = "popups";

/// The appeal of the ticket lies on the screen rather than over it.
bool showsAppealInline(const TicketEndModel& record) {
    return record.getAppealImageID() != kNoAppeal &&
           stores::user()->getStoryStatus() == UserModel::StoryStatus::TicketEnded;
}

// Setup and `picturesAtOpen` both take the path from here, so the background decoded ahead is the
// one that gets shown.
std::string backgroundOf(bool isInline) {
    return engine::format("story/ticket_end/story_ticket_end_background_%d.png", isInline ? 2 : 1);
}

// Callers that arrange the picture afterwards leave out the position.
BaseSprite* addPicture(Node* parent, const std::string& path, Vec2 position = {}) {
    auto* picture = BaseSprite::create(path);
    picture->setPosition(position);
    parent->addChild(picture);
    return picture;
}

/// Where a spot lies, counted from `frame`.
Vec2 spotFrom(int tag, const Rect& frame) {
    return spotRect(Spots::kPath, tag, frame).origin;
}

}  // namespace

bool LayerTicketEnd::initWithParentScene(Navigator* scene) {
    if (!BaseLayerMain::initWithParentScene(scene)) return false;
    setCommonLayerConfig(kCommonFrame);
    setColor({255, 255, 255});
    record_ = ModelManager::getInstance()->getStoryAPIModel()->getTicketEndModel();
    ticketCount_ = stores::user()->getStoryTicketCount();
    // The three flags are tested in turn and a later one overrides an earlier one, so with both
    // the introduction and the present box set, the step is the present box.
    if (record_->getIsInMissonTicketIntroduction()) missionType_ = missionType::TicketIntroduction;
    if (record_->getIsInMissonTicketZero()) missionType_ = missionType::TicketZero;
    if (record_->getIsInMissonPresentBox()) missionType_ = missionType::PresentBox;
    initWithView();
    return true;
}

void LayerTicketEnd::initWithView() {
    const Progress progress = readProgress(*record_);
    const Vec2 center = getContentRect().center();
    const bool isInline = showsAppealInline(*record_);
    addPicture(this, kCommonBackground, center);
    addPicture(this, backgroundOf(isInline), center);

    continueButton_ = KRTButton::create("mypage/mypage_button_story_continue.png");
    // The button must be in place before `addProgressFrame` and `addTutorialArrow`, which both
    // work from its bounding box.
    arrange(Spots::kPath, {{isInline ? Spots::kInlineButton : Spots::kButton, continueButton_.get()}},
            getContentRect());
    continueButton_->setBatchPosition(spotFrom(Spots::kBadge, {{}, continueButton_->getContentSize()}));
    // One more than the player has, so that the spent ticket can be seen to leave.
    continueButton_->showBatch(ticketCount_ + 1, false);
    onTap(continueButton_, [this] { continueBtnCallback(); });

    addProgressFrame(progress, isInline);
    // The inline appeal becomes part of the layout below the button, which is added next. The
    // full-screen one is only prepared here; its higher order keeps it above the button, and
    // `didAppear` shows it.
    if (const AppealImageModel* appeal = findAppeal(*record_))
        isInline ? addInlineAppeal(*appeal, progress) : appeal_.prepare(this, *appeal);
    addChild(continueButton_);
    // Each step of the tutorial unlocks the button by its own route: the introduction when its
    // request is answered, the others at the end of `btnRecovry`.
    if (missionType_ != missionType::None) continueButton_->setTouchEnable(false);
    if (isTall()) addLayoutIn(this, layout::story_flow::TicketEndBorders::kPath, getContentRect());
    if (!stores::user()->getIsTutorialFinished() && progress.chapter == kArrowChapter) addTutorialArrow();
}

// The three numbers come from one source, never mixed. If the record says chapter 3 and total 10
// but has -1 for the ticket, all three are read from the user's settings instead.
LayerTicketEnd::Progress LayerTicketEnd::readProgress(const TicketEndModel& record) {
    const Progress told{record.getChapterOrder(), record.getTicketOrder(), record.getTicketTotal()};
    if (told.chapter != -1 && told.ticket != -1 && told.total != -1) return told;
    const UserConfig* config = UserConfig::getInstance();
    return {config->getChapterOrder(), config->getTicketOrder(), config->getTicketTotal()};
}

void LayerTicketEnd::addProgressFrame(const Progress& progress, bool isInline) {
    constexpr float kTwoLinesHeight = 115;
    const std::string told = record_->getTicketEndText();
    // A text in the record replaces the line made from the numbers. Without one, chapter 2, ticket
    // 3 of 10 reads 第 2 話（3/10）.
    const std::string place =
        told.empty() ? engine::format("第 %d 話（%d/%d）", progress.chapter, progress.ticket, progress.total) : told;
    using Layout = layout::story_flow::TicketEndProgress;
    Node* progressLayout = UIGenerator::create(Layout::kPath, withPlaceholders({getPartnerName(), place}));
    addChild(progressLayout);
    Node* frame = findByTag(progressLayout, Layout::kFrame);
    Node* headline = findByTag(progressLayout, Layout::kTitle);
    Node* ending = findByTag(progressLayout, Layout::kFinished);
    if (!frame || !headline || !ending) return;
    // The frame is placed from the button's box, so it follows the button to either of its two
    // spots.
    arrange(Spots::kPath, {{isInline ? Spots::kInlineFrame : Spots::kFrame, frame}}, continueButton_->getBoundingBox());

    // A text from the record that grows higher than 115 takes the whole frame, and the closing
    // line is hidden to make room. The line made from the numbers keeps the usual places whatever
    // its height.
    if (!told.empty() && headline->getContentSize().height > kTwoLinesHeight) {
        arrange(Spots::kPath, {{Spots::kFullTitle, headline}});
        ending->setVisible(false);
    } else {
        arrange(Spots::kPath, {{Spots::kTitle, headline}, {Spots::kFinished, ending}});
    }
}

// This runs without a screen, so it fetches the record itself and, unlike setup, copes with there
// being none: the plain background is then the whole list.
std::vector<std::string> LayerTicketEnd::picturesAtOpen() {
    const TicketEndModel* record = ModelManager::getInstance()->getStoryAPIModel()->getTicketEndModel();
    const bool isInline = record && showsAppealInline(*record);
    std::vector<std::string> pictures = {backgroundOf(isInline)};
    const AppealImageModel* appeal = record ? findAppeal(*record) : nullptr;
    // A full-screen appeal that was seen last will not be added by `prepare`, so decoding its
    // picture would be wasted. An inline appeal is shown every time and always counts.
    if (appeal && (isInline || FullScreenAppeal::isNew(*appeal))) pictures.push_back(appeal->getImagePath());
    // The inline appeal of the countdown's chapter says on the button how many tickets are left.
    if (appeal && isInline && readProgress(*record).chapter == kCountdownChapter)
        std::ranges::move(UIGenerator::picturesNamedIn(layout::story_flow::TicketEndCountdown::kPath),
                          std::back_inserter(pictures));
    return pictures;
}

// Returns null both for a record without an appeal and for an id that has no list; the second case
// is logged. Callers then go on without an appeal.
const AppealImageModel* LayerTicketEnd::findAppeal(const TicketEndModel& record) {
    const int id = record.getAppealImageID();
    if (id == kNoAppeal) return nullptr;
    const auto* list = ModelManager::getInstance()->getAppealImageModelManager()->getAppealImageListModelByID(id, 1, 1);
    if (!list) LOG("訴求画像がありません: %d", id);
    return list ? list->getAppealImageModelByIndex(0) : nullptr;
}

void LayerTicketEnd::addInlineAppeal(const AppealImageModel& appeal, const Progress& progress) {
    const Rect& content = getContentRect();
    Node* picture = addPicture(this, appeal.getImagePath());
    arrange(Spots::kPath, {{isTall() ? Spots::kTallAppeal : Spots::kAppeal, picture}}, content);
    Node* shine = ParticleEffectManager::getInstance()->getEffect(ParticleEffectManager::EffectType::Shining);
    addChild(shine);
    arrange(Spots::kPath, {{Spots::kShine, shine}});
    if (progress.chapter != kCountdownChapter) return;

    // The balloon shows the tickets left in the chapter: with a total of 10 and ticket 7, it says
    // 3. It is a child of the button and so moves with it.
    Node* balloon = UIGenerator::create(layout::story_flow::TicketEndCountdown::kPath,
                                        withPlaceholders({progress.total - progress.ticket}));
    continueButton_->addChild(balloon);
    arrange(Spots::kPath, {{Spots::kCountdown, balloon}});
}

void LayerTicketEnd::addTutorialArrow() {
    const Rect button = continueButton_->getBoundingBox();
    const Vec2 far = spotFrom(Spots::kArrow, button);
    Node* arrow = addPicture(this, "tutorial/tutorial_arrow.png", far);
    arrow->setRotation(-45);
    // The arrow swings between its two spots, 0.3 seconds each way, for as long as it is on the
    // screen. Both spots are counted from the button's box.
    arrow->runAction(act::repeatForever(
        act::sequence({act::moveTo(0.3f, spotFrom(Spots::kArrowBobbed, button)), act::moveTo(0.3f, far)})));
}

void LayerTicketEnd::didAppear() {
    // Coming back from the present box must not announce the rewards again.
    if (std::exchange(hasAppeared_, true)) return;
    Batch* badge = continueButton_->getBatch();
    // The number changes while the badge is scaled to nothing, so the swap itself is not seen.
    // With 4 tickets left, the badge shrinks showing 5 and grows back showing 4.
    badge->runAction(act::sequence(
        {act::scaleTo(0.7f, 0), act::call([this, badge] { badge->set(ticketCount_, false); }), act::scaleTo(0.7f, 1)}));
    startTutorialStep();
    // The popups wait until the appeal is tapped away; showing them now would put both before the
    // player at once.
    if (appeal_.isPrepared()) return appeal_.show(kAppealEasing, [this] { checkDisplayPopup(); });
    // The rewards' popups come a frame after the screen, so that the screen and they are not built in one frame.
    scheduleOnce(kPopupsTimer, 0, [this](float) { checkDisplayPopup(); });
}

void LayerTicketEnd::checkDisplayPopup() {
    missionPopups_->prepareShowTickEndPopups(record_->getTickEndPopupValueMap());
}

void LayerTicketEnd::continueBtnCallback() {
    // While the screen is loading, taps are dropped, so one tap cannot start a second load or
    // request.
    if (isLoadingLayer()) return;
    // After a cancelled request the first taps go to sending the mission again. The story loads
    // only once the answer has cleared the flag.
    isMissionUnsent_ ? sendCompleteTutorialMission() : StoryController::getInstance()->loadStoryFromServer();
}

void LayerTicketEnd::startTutorialStep() {
    if (missionType_ == missionType::None) return;
    if (missionType_ == missionType::PresentBox) {
        btnGrayOut();
        return tutrorialReceviedPresentAnimation();
    }

    const bool isIntroduction = missionType_ == missionType::TicketIntroduction;
    tutorial_ = TutorialBaseLayer::createWithType(isIntroduction ? Guide::TicketExpense : Guide::TicketZero);
    tutorial_->setDelegate(this);
    tutorial_->show(getParentScene());
    if (isIntroduction) {
        // The spotlight is set on the badge before the arrow is pointed, because the arrow's spot
        // is counted from the guide's effect rectangle.
        tutorial_->setRectByNode(continueButton_->getBatch()->getBackground());
        tutorial_->pointArrow(TutorialBaseLayer::arrowType::DownLeft,
                              spotFrom(Spots::kBadgeArrow, tutorial_->getEffectRect()));
    } else {
        // The first of the three steps speaks through the call below, and `goNextStep` speaks for
        // steps 2 and 3.
        tutorial_->setStepCount(3);
    }
    speak();
}

void LayerTicketEnd::speak() {
    if (tutorial_) tutorial_->speakAt(spotFrom(Spots::kGuide, getContentRect()));
}

void LayerTicketEnd::goNextStep(int step) {
    if (step == 2 || step == 3) speak();
}

// The introduction sends its mission at once. The other mission first shows the present's popup,
// whose button sends it, so the callback has to be set before that popup opens.
void LayerTicketEnd::finishedTutorial() {
    if (missionType_ == missionType::TicketIntroduction) return sendCompleteTutorialMission();
    missionPopups_->setBtnCallback([this] { sendCompleteTutorialMission(); });
    missionPopups_->showTutorialGetPresent();
}

void LayerTicketEnd::sendCompleteTutorialMission() {
    const bool refills = missionType_ == missionType::TicketZero;
    VariantList requests =
        StoryAPIModel::generateCompleteMissionData(refills ? kTicketZeroMission : kTicketIntroductionMission);
    // One batch both completes the mission and fetches what it changed. The refill also asks for
    // the home page, the footer and the presents.
    Request::append(requests, {action::kStatus});
    if (refills) Request::append(requests, {action::kMypage, action::kFooter, action::kGetPresent});
    Request::append(requests, {action::kGetTutorialProgress, action::kBadge});

    // Without this a cancelled request would leave the button locked and the player stuck here.
    // Unlocked, the button sends the mission again through `continueBtnCallback`.
    const auto allowResending = [this] {
        isMissionUnsent_ = true;
        continueButton_->setTouchEnable(true);
    };
    send(std::move(requests), {.done = [this] { onRequestComplateMission(); }, .cancelled = allowResending});
}

void LayerTicketEnd::onRequestComplateMission() {
    isMissionUnsent_ = false;
    // The refill unlocks the button through `btnRecovry` instead, once the colour has come back.
    if (missionType_ == missionType::TicketZero) return tutrorialReceviedPresentAnimation();
    continueButton_->setTouchEnable(true);
}

void LayerTicketEnd::tutrorialReceviedPresentAnimation() {
    btnRecovry();
    continueButton_->showBatch(kRefilledTickets, false);
}

void LayerTicketEnd::btnGrayOut() {
    continueButton_->runAction(act::sequence({act::delay(1.5f), act::tintTo(1, {170, 170, 170})}));
}

// Touch returns at the end of the half second of tinting, not at its start.
void LayerTicketEnd::btnRecovry() {
    continueButton_->runAction(act::sequence(
        {act::tintTo(0.5f, {255, 255, 255}), act::call([this] { continueButton_->setTouchEnable(true); })}));
}
