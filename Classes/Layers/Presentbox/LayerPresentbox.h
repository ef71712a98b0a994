#pragma once

#include "Layers/Item/UseItemPopupType.h"
#include "Layers/Presentbox/PresentListScreen.h"
#include "Layers/Shared/TutorialDelegate.h"
#include "Models/Item/ItemModel.h"
#include "Models/Item/UseItemPopupDelegate.h"

class AvatarItemModel;
class Popup;

/// The presents that wait for the player, to receive one by one or in batches, or to throw away.
class LayerPresentbox final : public PresentListScreen,
                              public KRTTableViewDelegate,
                              public TutorialDelegate,
                              public UseItemPopupDelegate {
public:
    static LayerPresentbox* createWithParentScene(Navigator* scene) {
        return engine::makeWith<LayerPresentbox>(&LayerPresentbox::initWithView, scene);
    }

    /// The list's, with its empty sign and buttons.
    static std::vector<std::string> picturesAtOpen();

    void willAppear() override;
    void transitionLayerAnimationWillStart(bool incoming) override;
    void didAppear() override;

    Size cellSizeForTable(engine::TableView*) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
    void didFinishTableViewRemoveCells(KRTTableView*, std::vector<int> indexes) override;
    void finishedTutorial() override;
    void didFinishConfirmUseItem(ItemLv, ItemLv2) override { closeResultPopup(); }

private:
    /// Which presents the server is asked for.
    enum class ReceiveType { All = 0, Listed = 1, Avatars = 2, ExceptAvatars = 3 };
    enum class ErrorType { NoPresent, NoAvatar, NoExceptAvatar };

    /// The most presents that one request receives.
    static constexpr int kBatchLimit = 20;

    /// The rows built ahead, by present, while the screen is uncovered; empty once they show.
    std::vector<int> builtAhead_;

    static bool isAvatar(const PresentModel* present) {
        return present->getType() == PresentModel::PresentType::Avatar;
    }
    int getAvatarNum() const;
    int getExceptAvatarNum() const { return static_cast<int>(presents_.size()) - getAvatarNum(); }

    bool initWithView(Navigator* scene);
    void initSelectButton();
    void updatePresentboxList();
    /// Builds the rows out of sight, their text rasterised on a worker, for them to slide in once the screen arrives.
    void buildRowsAhead();
    /// The rows and the buttons.
    void refresh();
    void updateReceiveButton();
    void showGuide();

    // Receiving, in LayerPresentboxReceive.cpp.

    static VariantList makeReceiveBatch(ReceiveType type, VariantMap data = {});
    void receiveOne(int index);
    void didReceiveOne(const PresentModel& present);
    void receiveAll();
    void receiveAvatar();
    void receiveExceptAvatar();
    void didReceiveAll();
    void didReceiveAvatar();
    void didReceiveExceptAvatar();
    /// Shows the notice when the batch would reach clothes of a partner whom the player has not won.
    bool refusesBatch(ReceiveType type);
    /// Takes the presents that arrived off the list, and returns the results of the others.
    RefList<PresentModel> removeReceived();
    /// Whether every present tried has arrived; if not, the player has been told why.
    bool settleResults(ReceiveType type);
    static bool wasBatchFull() { return std::ssize(getStore()->getReceivedPresents()) >= kBatchLimit; }
    void didTrashItemCallback(int index);

    // The popups, in LayerPresentboxPopups.cpp; what they show is made in PresentboxPopups.

    void closeResultPopup();
    static void showErrorPopup(ErrorType type);
    void showStorageShortagePopup(const RefList<PresentModel>& failed, bool allowsBanner);
    void showAvatarStorageUpPopup(bool lacksRoom, bool lacksGarden);
    /// False when the player owns no item of that kind.
    bool showUseItemAvatarStorageUpPopup(ItemLv kind, UseItemPopupType type);

    Node* buttons_ = nullptr;
    WeakPtr<Popup> resultPopup_;
    /// The story waits for a single receipt. Stays set for as long as the screen lives.
    bool isPresentMission_ = false;
};
