#pragma once

#include <map>

#include "engine/scene/Node.h"
#include "platform/Host.h"

namespace platform {

/// The desktop's web views, drawn over the game. They come and go without animation.
class DesktopWebViews final : public WebViews {
public:
    void show(ViewId id, const std::string& url, const ViewFrame& frame, bool animated) override;
    void hide(ViewId id, bool animated) override;

private:
    std::map<ViewId, engine::WeakPtr<engine::Node>> views_;
};

}  // namespace platform
