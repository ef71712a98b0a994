/*
 * Asks the server for "top" with a single parameter, the resource directory that `Display` holds
 * at the call.
 */
#include "UtilClasses/Resources/ResourceRequests.h"

#include "UtilClasses/Display.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"

namespace requests {

Variant top() {
    return Request::getRequestParam(action::kTop, {{protocol::key::kResourceType, Display::_resource.directory}});
}

}  // namespace requests
