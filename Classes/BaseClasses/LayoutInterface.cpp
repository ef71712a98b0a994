/*
 * Hands a node its layout as a parsed map, either once from a local file or again and again from
 * the layout server; both paths end in updateLayoutInfo.
 */
#include "BaseClasses/LayoutInterface.h"

#include "UtilClasses/JsonUtils.h"
#include "UtilClasses/Network/KRTHttpClient.h"
#include "UtilClasses/Network/ServerAddresses.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace act = engine::act;

void LayoutInterface::loadLayoutInfo(engine::Node* host, bool realtime) {
    engine::verify(!layoutId_.empty(), "LayoutIDが設定されていません");
    if (!realtime) {
        updateLayoutInfo(JsonUtils::getMapFromFilePath(engine::format("layout/%s.json", layoutId_.c_str())));
    } else if (autoReload_) {
        // The action belongs to the host and may outlive this object, hence the weak pointer. The
        // first fetch comes after one whole interval, not at once.
        host->runAction(act::repeatForever(act::after(reloadInterval_, [self = WeakPtr<LayoutInterface>(this)] {
            if (self) self->requestLayout();
        })));
    }
}

void LayoutInterface::requestLayout() {
    const std::string url = engine::format("%s/%s.json", ServerAddresses::layoutServer().c_str(), layoutId_.c_str());
    KRTHttpClient::create()->post(url, "", VQHttpRequest::ThreadType::Main,
                                  [self = WeakPtr<LayoutInterface>(this)](const std::string&, long, const auto* body) {
                                      if (self) self->didLoadLayoutInfo(body);
                                  });
}

// A failed fetch leaves the layout that was applied last as it is.
void LayoutInterface::didLoadLayoutInfo(const std::vector<char>* body) {
    if (body) updateLayoutInfo(JsonUtils::getMapFromJsonString({body->begin(), body->end()}));
}
