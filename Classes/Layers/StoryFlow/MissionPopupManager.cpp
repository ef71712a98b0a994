// The chain of rewards. The other popups are in MissionPopups.cpp and NewLovePopups.cpp.
#include "Layers/StoryFlow/MissionPopupManager.h"

#include "Animations/PopUpAnimation.h"
#include "BaseClasses/Mailbox.h"
#include "BaseClasses/Stillbook.h"
#include "BaseClasses/Tags.h"
#include "Layers/Review/ReviewReminder.h"
#include "Layers/Shared/NewcomerAchievePopup.h"
#include "Layers/Shared/Partner.h"
#include "Layers/StoryFlow/ColumnPopup.h"
#include "Layers/StoryFlow/SecretWordPopup.h"
#include "Layers/StoryFlow/StoryController.h"
#include "Models/Album/AlbumStoryModelManager.h"
#include "Models/Album/StillModelManager.h"
#include "Models/Item/ItemModelManager.h"
#include "Models/Mail/MailRequests.h"
#include "Models/ModelManager.h"
#include "Models/SecretWord/SecretWordModelManager.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/AnswerKeys.h"
#include "UtilClasses/UserConfig.h"
#include "layouts/story_flow/story_flow.h"

// The callback is looked up at the tap, so one that is set after the popup opened still counts. It
// is copied before the call because it may replace `btnCallback_` while it runs, which would
// destroy the function being executed.
MissionPopupManager::Callback MissionPopupManager::carryOn() {
    return engine::guarded(this, [this] {
        if (const Callback callback = btnCallback_) callback();
    });
}

// Replaces whatever rewards were left from an earlier call, then starts the chain.
void MissionPopupManager::prepareShowTickEndPopups(VariantMap rewards) {
    tickEndKeys_ = std::move(rewards);
    showTickEndPopups();
}

// Taking a reward erases its key, which is what moves the chain on: the next pass no longer finds
// it. The result tells only whether the key was there, so an id of 0 still counts as a reward.
std::optional<int> MissionPopupManager::takeReward(const char* key) {
    if (!has(tickEndKeys_, key)) return std::nullopt;
    const int id = getInt(tickEndKeys_, key);
    tickEndKeys_.erase(key);
    return id;
}

// Each pass shows at most one of the first three rewards and returns; that popup calls this again
// when it is done. With a letter and a still, the first pass shows the letter, the second the
// still, and the third reaches the part below.
void MissionPopupManager::showTickEndPopups() {
    if (takeReward(out::kLetterMstId)) return showLetterReceivedPopup();
    if (const auto id = takeReward(out::kStillMstId)) return showStillReceivedPopup(*id, false);
    if (const auto id = takeReward(out::kSpecialStoryMstId)) return showSpecialReceivedPopup(*id);

    NewcomerAchievePopup::showAchieved();
    if (const auto id = takeReward(out::kSecretWordId)) {
        SecretWordModelManager* words = ModelManager::getInstance()->getSecretWordModelManager();
        // An id without a model is passed over, and the review reminder still gets its turn.
        if (const SecretWordModel* word = words->getSecretWordModelByID(*id)) showSecretWordPopup(*word);
    }
    if (const auto id = takeReward(out::kReviewingId)) {
        if (Popup* reminder = ReviewReminder::create(*id)) reminder->show();
    }
}

void MissionPopupManager::showLetterReceivedPopup() {
    auto* mailbox = Mailbox::create(0.6f);
    mailbox->startAnimation();
    using Layout = layout::story_flow::LetterReceived;
    auto* popup = ColumnPopup::open<Layout>("手紙獲得", {getPartnerName()});
    popup->hang(Layout::kMessage)->hangAt(Layout::kMailbox, mailbox)->hang(Layout::kHint)->hang(Layout::kOk);
    // This popup closes at the tap, and the chain goes on when the letters and the badge have been
    // fetched.
    popup->closeOnTap(Layout::kOk, engine::guarded(this, [this] {
                          sendBatch(this, {requests::letters(), Request::getRequestParam(action::kBadge)},
                                    {.done = [this] { showTickEndPopups(); }});
                      }));
}

template <class Layout>
ColumnPopup* MissionPopupManager::openAlbumPopup(const std::string& title, VariantList placeholders, const char* action,
                                                 Callback next) {
    auto* book = Stillbook::create(1);
    auto* popup = ColumnPopup::open<Layout>(title, std::move(placeholders));
    popup->hang(Layout::kMessage)->hangAt(Layout::kAlbum, book)->hang(Layout::kOk);
    book->setTag(PopUpAnimation::kAlbumIcon);
    // Puts the book behind its siblings of the default order, so that it does not cover them.
    book->setLocalZOrder(-1);

    // `next` is guarded by the manager but `hide` is not, so the popup still closes when the
    // manager is gone. `next` comes first, so the popup that follows is already opening when this
    // one leaves.
    const auto done = [popup, next = engine::guarded(this, std::move(next))] {
        next();
        popup->hide();
    };
    // The request is sent on the popup rather than on the manager, and the popup stays up until
    // the answer arrives.
    onTap(popup, Layout::kOk,
          [popup, action, done] { sendBatch(popup, {Request::getRequestParam(action)}, {.done = done}); });
    return popup;
}

void MissionPopupManager::showStillReceivedPopup(int stillId, bool loadsStory) {
    const auto next = [this, loadsStory] {
        loadsStory ? StoryController::getInstance()->loadStoryFromServer() : showTickEndPopups();
    };
    const StillModel* still = ModelManager::getInstance()->getStillModelManager()->getStillByStillId(stillId);
    // A still that is not in the model must not stop the chain, so the next step runs at once
    // without a popup.
    if (!still) return next();

    const std::string file = UserConfig::getInstance()->getShowFace() ? still->getThumbnailImageFileName()
                                                                      : still->getThumbnailImageNoEyeFileName();
    Popup* popup = openAlbumPopup<layout::story_flow::StillReceived>(
        "スチル獲得", {still->getStillName(), "still/thumbnail/" + file}, action::kStill, next);
    // The animation starts after `openAlbumPopup` has given the book its tag from
    // `PopUpAnimation`.
    PopUpAnimation::animationEventStill(popup, 1, 0.8f, 0.8f);
}

void MissionPopupManager::showSpecialReceivedPopup(int storyId) {
    const auto next = [this] {
        // Copied for the same reason as in `carryOn`. When it is set, rewards not yet taken stay
        // in `tickEndKeys_`.
        const Callback callback = specialReceivedCallback_;
        callback ? callback() : showTickEndPopups();
    };
    const auto* story = ModelManager::getInstance()->getAlbumStoryModelManager()->getAlbumStoryById(storyId);
    if (!story) return next();

    Popup* popup = openAlbumPopup<layout::story_flow::SpecialReceived>("特別ストーリー獲得", {story->getTitle()},
                                                                       action::kSpecialStory, next);
    PopUpAnimation::animationSpecialStory(popup, 1, 0.6f);
}

void MissionPopupManager::showTutorialGetPresent() {
    using Layout = layout::story_flow::TutorialPresent;
    auto* popup = ColumnPopup::open<Layout>("プロローグ限定\nストーリーチケット全回復");
    const auto tickets = ModelManager::getInstance()->getItemModelManager()->getItemsByLv(ItemLv::StoryTicket);
    // Without a ticket item the popup opens without its picture; the message and the button do not
    // depend on it.
    if (!tickets.empty()) popup->hangAt(Layout::kTicket, tickets.front()->getThumbnailImage());
    popup->hang(Layout::kMessage);
    popup->closeOnTap(Layout::kResume, carryOn());
}
