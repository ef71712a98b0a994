/*
 * Builds the pair of requests sent after a notice is read, with the marking first, so that the
 * list asked for next can leave it out.
 */
#include "Models/EntryFlash/EntryFlashRequests.h"

#include "Models/EntryFlash/EntryFlashModel.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"

namespace requests {

VariantList readEntryFlash(const EntryFlashModel& flash) {
    return {
        Request::getRequestParam(action::kSetReadEntryFlash, {{protocol::key::kEntryFlashId, flash.getEntryFlashId()}}),
        Request::getRequestParam(action::kGetEntryFlash)};
}

}  // namespace requests
