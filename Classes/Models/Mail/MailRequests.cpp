/*
 * Builds the parameters of the three letterbox requests, each from an action and a single key;
 * opening a letter and taking its present name the letter by the same key and differ only in the
 * action.
 */
#include "Models/Mail/MailRequests.h"

#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"

namespace requests {
using protocol::key::kUserLetterId;

Variant letters() {
    return Request::getRequestParam(action::kLetter, {{protocol::key::kLetterType, 0}});
}

Variant readLetter(int userLetterId) {
    return Request::getRequestParam(action::kReadLetter, {{kUserLetterId, userLetterId}});
}

Variant letterPresent(int userLetterId) {
    return Request::getRequestParam(action::kLetterPresent, {{kUserLetterId, userLetterId}});
}

}  // namespace requests
