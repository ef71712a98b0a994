/*
 * Finds the flash of a type, checks its place and period, reports it as read and plays its story
 * once the batch is done.
 */
#include "Layers/StoryFlow/EntryFlashStory.h"

#include "Layers/StoryFlow/StoryController.h"
#include "Models/EntryFlash/EntryFlashRequests.h"
#include "Models/User/ServerTime.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"
#include "UtilClasses/Network/SendBatch.h"

void playPlacedEntryFlash(const Ref* owner, EntryFlashModelManager::EntryFlashType type, int location) {
    auto* flashes = EntryFlashModelManager::getInstance();
    EntryFlashModel* flash = flashes->getEntryFlash(type);
    if (!flash || flash->getLocation() != location || !isAvailableNow(flash->getStart(), flash->getEnd())) return;
    // Set before sending, because the callback captures nothing and asks the manager for the read
    // flash again. The pointer from before the request is not used after it, and if no read flash
    // is there any more, nothing plays.
    flashes->setReadEntryFlash(flash);
    sendBatch(owner, requests::readEntryFlash(*flash),
              {.done =
                   [] {
                       const EntryFlashModel* read = EntryFlashModelManager::getInstance()->getReadEntryFlash();
                       if (!read) return;
                       StoryController::getInstance()->loadStory(StoryType::Other, read->getChapterId(),
                                                                 read->getTicketId(), true, read->getAction(), false);
                   },
               .intercept = [](RequestError*) { return true; }});
}
