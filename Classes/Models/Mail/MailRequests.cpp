#include "Models/Mail/MailRequests.h"

#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"

namespace requests {

Variant letters() {
    return Request::getRequestParam(action::kLetter, {{"letter_type", 0}});
}

}  // namespace requests
