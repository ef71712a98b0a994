/*
 * Shows a queue of popups one at a time: the closing of the front popup drops it and shows the
 * next, and the finish callback runs once the queue has run empty.
 */
#pragma once

#include <deque>

#include "Layers/Campaign/CampaignItemGetPopup.h"

/// Shows the popups of a campaign's presents one after another.
class CampaignItemGetPopupsContainer final : public Ref {
public:
    static CampaignItemGetPopupsContainer* create() { return engine::make<CampaignItemGetPopupsContainer>(); }

    void setCampaignItemGetPopupList(std::deque<RefPtr<CampaignItemGetPopup>> popups) { popups_ = std::move(popups); }
    /// Runs when the last popup has closed.
    void setFinishCallback(std::function<void()> callback) { finish_ = std::move(callback); }

    void show() {
        // With an empty list nothing shows and the finish callback does not run.
        if (popups_.empty()) return;
        popups_.front()->onClosed(this, [this] { didRemoveCampaignItemGetPopup(); });
        popups_.front()->show();
    }

private:
    void didRemoveCampaignItemGetPopup() {
        // Holds this object until the method ends, since dropping the popup or running the
        // callback may release the last other reference to it.
        const RefPtr keep(this);
        popups_.pop_front();
        if (!popups_.empty()) return show();
        if (finish_) finish_();
    }

    std::deque<RefPtr<CampaignItemGetPopup>> popups_;
    std::function<void()> finish_;
};
