/*
 * Finds and downloads the chapter that holds a ticket, then uses the reading time to fetch what
 * comes next. A ticket is looked for in its own chapter and, where that lacks it, in the chapters
 * that follow. Downloads for a ticket offer the player a way to give up, while background passes
 * run without retrying and replace one another. Callbacks into this object are guarded, so they
 * lapse once it has gone.
 */
#include "Layers/Story/StoryDownloads.h"

#include "Layers/Story/StoryTicket.h"
#include "Layers/StoryFlow/StoryController.h"
#include "Models/ModelManager.h"
#include "Models/ScenarioEvent/Story/EventStoryAPIModel.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/Print.h"
#include "UtilClasses/Resources/ResourceDownloadClient.h"

namespace {

using Client = ResourceDownloadClient;

// Events and the main story each keep their own list of next chapters, in different models.
std::vector<int> nextChapters(bool isEvent) {
    auto* models = ModelManager::getInstance();
    const StoryAPIModel* story = isEvent ? models->held<EventStoryAPIModel>() : models->getStoryAPIModel();
    return story->getNextChapterIDList();
}

}  // namespace

StoryDownloads::StoryDownloads() {
    Client::readVersionFileAhead();
}

void StoryDownloads::fetchTicket(const StoryTicket& ticket, Callback done) {
    if (ticket.type == StoryType::Main) {
        // Wraps the caller's callback so that the background pass starts before the caller goes
        // on, and only if the ticket was found.
        done = [this, done = std::move(done)](std::optional<int> found) {
            if (found) downloadNextChapter();
            done(found);
        };
    }
    // A ticket that its chapter lacks may open one of the next chapters.
    std::vector<int> chapters;
    // The chapter is already here but lacks the ticket, so the next ones are tried in the same
    // pass. For a ticket of chapter 7 with 8 and 9 to follow, the list becomes 8, 9, 7.
    if (StoryController::isChapterExist(ticket.chapterId) &&
        !StoryController::isTicketExist(ticket.chapterId, ticket.id)) {
        chapters = nextChapters(ticket.isEvent());
    }
    chapters.push_back(ticket.chapterId);
    // If the first search fails, one more is made in the next chapters. Its result goes straight
    // to the caller, even when nothing was found, so the search ends there.
    fetchChapters(ticket.type, std::move(chapters), ticket.id, [=, this](std::optional<int> found) {
        if (found) return done(found);
        LOG("チケットがありません / チャプターID: %d, チケットID: %d", ticket.chapterId, ticket.id);
        fetchChapters(ticket.type, nextChapters(ticket.isEvent()), ticket.id, done);
    });
}

void StoryDownloads::fetchChapters(StoryType type, std::vector<int> chapterIds, int ticketId, Callback done) {
    const bool isMainStory = type == StoryType::Main || type == StoryType::Replay;
    // Runs after the download and returns the first chapter in list order that holds the ticket.
    const auto findTicket = [=] {
        for (const int chapterId : chapterIds) {
            if (StoryController::isTicketExist(chapterId, ticketId)) return done(chapterId);
        }
        done(std::nullopt);
    };
    Client* client = Client::create();
    if (giveUp_) client->setGiveUpCallback(engine::guarded(this, giveUp_));
    // Extracted on the network thread, as the chapters read ahead are, so that the frames go on while it unpacks.
    client->downloadChapter(isMainStory ? Client::StoryType::Story : Client::StoryType::OtherStory, chapterIds,
                            engine::guarded(this, findTicket), Client::ThreadType::Network);
}

// Stops the pass in progress before making a client, so that at most one background pass is meant
// to run. The new client is remembered weakly, for `stop` to reach.
ResourceDownloadClient* StoryDownloads::startBackgroundPass() {
    stop();
    Client* client = Client::create();
    client->setIsRetry(false);
    backgroundClient_ = client;
    return client;
}

void StoryDownloads::downloadNextChapter() {
    Client* client = startBackgroundPass();
    const auto goOn = [this, client] {
        // A stopped pass must not start another. Once the tutorial is finished, only the chapters
        // are fetched here.
        if (client->isStopped() || ModelManager::getInstance()->getUserModel()->getIsTutorialFinished()) return;
        downloadResource();
    };
    client->downloadChapter(Client::StoryType::Story, nextChapters(false), engine::guarded(this, goOn),
                            Client::ThreadType::Network);
}

// Each finished `AfterTutorial` pass comes back here to look at the queue again. When that queue
// is empty, whatever waits under `All` is fetched in one last pass, which calls nothing further.
void StoryDownloads::downloadResource() {
    if (Client::isExistsDownloadQue(DownloadType::AfterTutorial)) {
        startBackgroundPass()->download(engine::guarded(this, [this] { downloadResource(); }),
                                        Client::ThreadType::Network, DownloadType::AfterTutorial);
    } else if (Client::isExistsDownloadQue(DownloadType::All)) {
        startBackgroundPass()->download([] { LOG("バックグラウンドダウンロード完了"); }, Client::ThreadType::Network,
                                        DownloadType::All);
    }
}

// Does nothing if no pass was started or its client has already gone.
void StoryDownloads::stop() {
    if (backgroundClient_) backgroundClient_->stop();
}
