#pragma once

#include <unordered_set>

#include "BaseClasses/KRTTableView.h"
#include "Layers/Message/MessageRowHeights.h"
#include "Layers/Message/MessageScreen.h"
#include "Models/Store/Record.h"

class EasyPopup;

/// The player's message history: what other players wrote to her, or everything with her own, a balloon a message.
/// A balloon that can be answered opens the reply; an avatar, its writer's status. In the deletion mode the rows show
/// check boxes, and the checked messages are deleted together.
class LayerMessage final : public MessageScreen,
                           public engine::TableViewDataSource,
                           public engine::TableViewDelegate,
                           public KRTTableViewDelegate,
                           public MessageUnitDelegate {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::All;
    static LayerMessage* createWithParentScene(Navigator* scene) {
        return engine::makeWith<LayerMessage>(&LayerMessage::initWithParentScene, scene);
    }
    bool initWithParentScene(Navigator* scene);

    void didAppear() override;

    int numberOfCellsInTableView(engine::TableView*) override { return static_cast<int>(shown_.size()); }
    Size tableCellSizeForIndex(engine::TableView* table, int index) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
    void didFinishTableViewRemoveCells(KRTTableView*, std::vector<int> indexes) override;

    void didTapMessageButton(MessageUnit* cell, MessageModel* message) override;
    /// After a reply has gone.
    void didFriendApplicationFlowSendMessage() override;

    std::vector<int> getSelectedVector() const override { return selected_; }
    void configSelectedVector(bool selected, int rowIndex) override;

    static Size countCellContentSize(const std::string& text);

private:
    enum class Tab { ToMe = 0, All = 1 };

    void initWithView();
    /// The game fetches the history as it starts and then only now and then, so it comes again with every visit.
    void fetchAll();
    /// Registers the messages of others not registered yet as shown, in one go.
    void markShown(const RefList<MessageModel>& messages);
    void didTapMessageSelfAddressedOnly() { didTapTab(Tab::ToMe); }
    void didTapMessageAll() { didTapTab(Tab::All); }
    void didTapTab(Tab tab);
    /// Reads the lists as they are stored: registers the messages to the player as shown, and unless the deletion
    /// mode is on, shows the current tab's.
    void takeList();
    /// The same, the first time, ready for the rows' entrance.
    void showFirstList();
    /// Reads the current tab's list again, forgets the checks and reloads.
    void reloadShownList();
    void showList(RefList<MessageModel> messages);
    /// Runs `work` in the frame after this one, once.
    void inNextFrame(const char* key, std::function<void()> work);
    void updateNotReadCountCell(MessageUnit* cell, const MessageModel& message);
    bool isSeen(const MessageModel& message) const;

    // The deletion mode, in LayerMessageDeletion.cpp.

    void initToolbar();
    void didTapEditBtn();
    void didTapCancelBtn() { backNormalModel(); }
    void enterDeletionMode();
    void backNormalModel();
    void didTapRemoveBtn();
    void doDeleteMsg();
    void didDeleteMessage();
    /// The table slides to `x`, and then takes this size.
    void slideTable(float x, Size viewSize, std::function<void()> done = {});
    void showTabStates(bool inDeletionMode);
    bool isSliding() const;

    Tab tab_ = Tab::ToMe;
    RefList<MessageModel> shown_;
    MessageRowHeights heights_{MessageUnit::measureWidth()};
    /// The messages seen before this visit, and those answered in it: the rest carry the new mark.
    std::unordered_set<std::string> seen_;
    /// The messages registered as shown, those of this visit too.
    std::unordered_set<std::string> registered_;
    Node* tabs_ = nullptr;
    KRTTableView* table_ = nullptr;
    Node* emptyNotice_ = nullptr;
    Vec2 tableHome_;
    Size normalViewSize_;
    Size deletionViewSize_;

    bool isDeletionMode_ = false;
    std::vector<int> selected_;
    Node* toolbar_ = nullptr;
};
