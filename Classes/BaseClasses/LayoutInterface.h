#pragma once

#include "UtilClasses/Prelude.h"

namespace engine {
class Node;
}

/// A second base for nodes that are described by the file "layout/<id>.json". For developers it can instead fetch
/// that layout from the layout server again and again, so that an edit shows while the screen stays open.
class LayoutInterface {
public:
    void setLayoutId(std::string id) { layoutId_ = std::move(id); }
    void setAutoReload(bool autoReload) { autoReload_ = autoReload; }
    void setReloadInterval(int seconds) { reloadInterval_ = seconds; }

    /// Applies the file once; or, with `realtime` and auto reload, keeps fetching for as long as `host` lives.
    void loadLayoutInfo(engine::Node* host, bool realtime);
    void requestLayout();
    /// `body` is null when the fetch failed.
    void didLoadLayoutInfo(const std::vector<char>* body);

    /// The layout is empty when it is missing or malformed.
    virtual void updateLayoutInfo(VariantMap layout) = 0;

protected:
    ~LayoutInterface() = default;

private:
    std::string layoutId_;
    bool autoReload_ = false;
    int reloadInterval_ = 1;
};
