#pragma once

#include "BaseClasses/PopupDelegate.h"
#include "UtilClasses/Prelude.h"

#include "BaseClasses/Popup.h"
#include "Models/ScenarioEvent/ScenarioEventEntryPresentModel.h"

/// Told when the gifts for entering an event have all been shown.
class GetEntryBonusPopupsDelegate {
public:
    virtual ~GetEntryBonusPopupsDelegate() = default;
    virtual void GetEntryBonusPopupsDidFinishShowAllPopups() {}
};

/// Shows the gifts for entering an event one after another, each with a reminder that it waits in the present box.
class GetEntryBonusPopups final : public Ref, public PopupDelegate {
public:
    ~GetEntryBonusPopups() override;

    static RefPtr<GetEntryBonusPopups> create() {
        return engine::makeWith<GetEntryBonusPopups>(&GetEntryBonusPopups::init);
    }

    /// The title and the words of one gift's popup.
    static std::string titleOf(bool isFirstDay) {
        return isFirstDay ? "初日エントリー特典獲得!" : "エントリー特典獲得!";
    }
    static std::string giftText(bool isFirstDay, const std::string& name);

    void setDelegate(GetEntryBonusPopupsDelegate* delegate) { delegate_ = delegate; }
    GetEntryBonusPopupsDelegate* getDelegate() const { return delegate_; }

    void showPopup();
    void popupRemoved(Popup* popup) override;

    Popup* getPopup() const { return popup_; }
    void setPopup(Popup* popup) { popup_ = popup; }
    ScenarioEventEntryPresentModel* getEntryPresentModel() const { return entryPresentModel_; }
    void setEntryPresentModel(ScenarioEventEntryPresentModel* model) { entryPresentModel_ = model; }

private:
    bool init();
    void showNextPopup();
    /// False when the present is not in the master, which leaves nothing to show.
    bool showGetEntryBonusPopup(int presentId);
    void onPushOkButton();
    void finish();

    GetEntryBonusPopupsDelegate* delegate_ = nullptr;
    RefPtr<Popup> popup_;
    int shownCount_ = 0;
    RefPtr<ScenarioEventEntryPresentModel> entryPresentModel_;
};
