#pragma once

#include "BaseClasses/KRTTableView.h"
#include "Layers/Message/MessageRowHeights.h"
#include "Layers/Message/MessageScreen.h"
#include "Layers/Message/OtherMessageCell.h"
#include "Models/Store/Record.h"

class TabViewLayer;

/// The messages of one other player, fetched on entry: everything she has written, and what she and the player said to
/// each other, each on its own tab (or only the first). The player's own messages can be deleted here.
class LayerOthersMessageHistory final : public MessageScreen,
                                        public engine::TableViewDataSource,
                                        public engine::TableViewDelegate,
                                        public KRTTableViewDelegate,
                                        public MessageUnitDelegate {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::All;
    /// Which list: the one between the two players, or all of the other's.
    enum class messageListType { Shared = 0, Others = 1 };

    static LayerOthersMessageHistory* createWithArguments(const VariantMap& arguments, Navigator* scene) {
        return engine::makeWith<LayerOthersMessageHistory>(&LayerOthersMessageHistory::initWithArguments, arguments,
                                                           scene);
    }
    bool initWithArguments(VariantMap arguments, Navigator* scene);

    void didAppear() override;
    void didFinishHideLoadingLayer() override { startEnterAnimations(); }

    int numberOfCellsInTableView(engine::TableView* table) override;
    Size tableCellSizeForIndex(engine::TableView* table, int index) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
    void didFinishTableViewRemoveCells(KRTTableView* table, std::vector<int> indexes) override;

    void didTapMessageButton(MessageUnit* cell, MessageModel* message) override;
    void didFriendApplicationFlowSendMessage() override;

    /// Reloads one list's table and plays its entrance again.
    void refreshData(messageListType type);

private:
    /// Rows stand a little apart.
    static constexpr float kRowGap = 10;

    /// A part of the view, built under its parent.
    struct ViewPart {
        std::function<Node*()> parent;
        std::function<void()> build;
    };

    void requestMessages();
    /// Builds the view of the messages stored, at once or, while the screen cannot show yet, a part a frame.
    void showMessages();
    std::vector<ViewPart> viewParts();
    void buildInTurn(std::vector<ViewPart> parts);
    void addTabButtons();
    void didTapSileToAll();
    void didTapSileToFriendOnly();
    /// Shows that list on its tab, reloaded; ignored while the tabs move.
    void showTab(messageListType type, int tab);
    Node* makeEmptyNotice(const char* text);
    RefList<MessageModel>& listOf(const engine::TableView* table);
    RefList<MessageModel>& listOf(messageListType type);
    KRTTableView* makeTable(messageListType type, Size size);
    void startEnterAnimations();

    std::string friendSearchCode_;
    std::string friendName_;
    /// Only the other's list, without tabs.
    bool isSingleList_ = false;
    Size screenSize_;
    RefList<MessageModel> othersList_;
    RefList<MessageModel> sharedList_;
    MessageRowHeights heights_{OtherMessageCell::measureWidth(), kRowGap};
    KRTTableView* othersTable_ = nullptr;
    KRTTableView* sharedTable_ = nullptr;
    TabViewLayer* tabView_ = nullptr;
};
