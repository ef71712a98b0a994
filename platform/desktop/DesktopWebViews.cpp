/*
 * Keeps at most one page view for each id in the overlay; showing an id again first takes out its
 * old view.
 */
#include "platform/desktop/DesktopWebViews.h"

#include "platform/desktop/Look.h"
#include "platform/desktop/WebPageView.h"

namespace platform {

void DesktopWebViews::show(ViewId id, const std::string& url, const ViewFrame& frame, bool /*animated*/) {
    hide(id, false);
    auto* view = engine::make<WebPageView>(look::toWorld(frame));
    look::present(view, look::Level::WebPage);
    views_[id] = view;
    view->load(url);
}

void DesktopWebViews::hide(ViewId id, bool /*animated*/) {
    const auto entry = views_.extract(id);
    // A view that has already gone leaves a null weak pointer.
    if (entry && entry.mapped()) entry.mapped()->removeFromParent();
}

}  // namespace platform
