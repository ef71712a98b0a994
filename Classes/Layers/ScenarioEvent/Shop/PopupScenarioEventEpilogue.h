#pragma once

#include "BaseClasses/PopupDelegate.h"
#include "Models/ScenarioEvent/ScenarioEventEpilogueItemModel.h"

class AvatarItemModel;
class Navigator;

/// Hears what becomes of an epilogue's purchase.
class PopupScenarioEventEpilogueDelegate {
public:
    virtual ~PopupScenarioEventEpilogueDelegate() = default;
    virtual void finishPurchaseEpilogue() {}
    virtual void replaceLayerToLayerTypeRoomTop() {}
};

/// The purchase of one partner's epilogue: the offer, as bought, not yet allowed or on sale; the check of the room's
/// storage; the purchase itself; then the popup of its completion and the one that opens the story.
class PopupScenarioEventEpilogue final : public Ref, public PopupDelegate {
public:
    /// `scene` is the navigator of the screen that offers it, to which its completion's buttons lead.
    static PopupScenarioEventEpilogue* createWithItemID(int eventId, int itemId, Navigator* scene) {
        return engine::makeWith<PopupScenarioEventEpilogue>(&PopupScenarioEventEpilogue::initWithItemID, eventId,
                                                            itemId, scene);
    }

    void setDelegate(PopupScenarioEventEpilogueDelegate* delegate) { delegate_ = delegate; }
    PopupScenarioEventEpilogueDelegate* getDelegate() const { return delegate_.get(); }
    ScenarioEventEpilogueItemModel* getEpilogueItemModel() const { return item_; }
    void setEpilogueItemModel(ScenarioEventEpilogueItemModel* item) { item_ = item; }

    void showPopup();
    void popupWillRemove(Popup* popup) override;
    void didPurchaseEpilogue();
    void showPurchaseEpilogueWhenEventIDIs2();
    void showGetSpecialStoryPopup();
    int getPeriodType() const;

private:
    bool initWithItemID(int eventId, int itemId, Navigator* scene);
    void addStatus(Popup* popup, const AvatarItemModel& avatar);
    void startPurchase(Popup* offer, const AvatarItemModel& avatar);
    /// What both completion popups share: the picture, the letter and the way to the story.
    void showCompletion(Popup* done, const AvatarItemModel& avatar, int thumbnailTag, int letterTag, int storyTag);
    void openStory() const;
    std::string partnerName() const;

    RefPtr<ScenarioEventEpilogueItemModel> item_;
    int eventId_ = -1;
    WeakPtr<PopupScenarioEventEpilogueDelegate> delegate_;
    WeakPtr<Navigator> scene_;
};
