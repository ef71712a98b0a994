#pragma once

#include "BaseClasses/PopupDelegate.h"
#include "Models/Gacha/GachaModel.h"
#include "Models/Gacha/GachaPlayModel.h"
#include "engine/scene/Node.h"

class Popup;

/// Hears the rare reward popups of a draw.
class GachaGetRareItemPopupsDelegate {
public:
    virtual void gachaGetRareItemPopupsOnPushReceiveMailButton() {}
    /// Nothing more is shown.
    virtual void gachaGetRareItemPopupsDidFinishShowAllPopups() {}

protected:
    ~GachaGetRareItemPopupsDelegate() = default;
};

/// After a draw, one popup at a time: the hearts that it hit over the whole gacha sheet, then each rare reward that
/// came with it. Started once, it goes on by itself as each popup closes.
class GachaGetRareItemPopups final : public Ref, public PopupDelegate {
public:
    static GachaGetRareItemPopups* createWithGachaPlayModel(GachaPlayModel* play, int gachaId) {
        return engine::makeWith<GachaGetRareItemPopups>(&GachaGetRareItemPopups::initWithGachaPlayModel, play, gachaId);
    }
    bool initWithGachaPlayModel(GachaPlayModel* play, int gachaId);

    void setDelegate(GachaGetRareItemPopupsDelegate* delegate) { delegate_ = delegate; }
    /// Starts the chain; later calls do nothing. Without hearts drawn it ends at once, with no popup.
    void showPopup();
    void popupRemoved(Popup*) override { showNextPopup(); }

private:
    void showNextPopup();
    void finish();
    void showGetRareItemPanelsPopup();
    void showGetRareItemPresentPopup(const GachaRareItemModel& reward);
    void showGetRareItemMailPopup();
    void showGetRareItemStoryPopup(const GachaRareItemModel& reward);
    void showGetRareItemCharacterPopup(const GachaRareItemModel& reward);
    /// Shows a template popup filled with `content`; the OK button of tag `ok` closes it.
    void open(Popup* popup, engine::Node* content, int ok);
    bool isNewGetPiece(GachaRareItemRarity rarity) const;
    std::string miniPortrait() const;

    WeakPtr<GachaGetRareItemPopupsDelegate> delegate_;
    WeakPtr<Popup> current_;
    RefPtr<GachaModel> gacha_;
    RefPtr<GachaPlayModel> draw_;
    std::vector<RefPtr<GachaRareItemModel>> queue_;
    /// Popups opened so far, the summary included.
    int counter_ = 0;
    bool isStarted_ = false;
    bool isFinished_ = false;
};
