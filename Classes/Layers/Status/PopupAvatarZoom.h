#pragma once

#include "BaseClasses/Popup.h"

class PopupAvatarZoom;

class PopupAvatarZoomDelegate {
public:
    virtual void popupAvatarZoomDidTap(PopupAvatarZoom* /*popup*/) {}

protected:
    ~PopupAvatarZoomDelegate() = default;
};

/// Another player's avatar at full size, over her status page; a tap on it closes the popup.
class PopupAvatarZoom final : public Popup {
public:
    static PopupAvatarZoom* createFromJsonFile(const std::string& path, bool center, const VariantMap& options,
                                               bool realtime);

    void showAvatar(const std::vector<int>& avatarItemIds);

    PopupAvatarZoomDelegate* getDelegate() const { return delegate_; }
    void setDelegate(PopupAvatarZoomDelegate* delegate) { delegate_ = delegate; }

private:
    void didTapAvatar() { hide(); }

    WeakPtr<PopupAvatarZoomDelegate> delegate_;
};
