#pragma once

#include "BaseClasses/KRTTableView.h"
#include "Layers/Shared/TutorialDelegate.h"
#include "Models/Mail/MailModelManager.h"
#include "ScreenKit/BaseLayerMain.h"

class MailDetailPopup;
class Popup;
class SelectExpandTouchableSprite;

/// The letters that the characters have sent, newest first, narrowed by tab, by sender and by whether they are read or
/// still hold a present. A touched letter opens over the screen.
class LayerMailbox final : public BaseLayerMain,
                           public engine::TableViewDataSource,
                           public engine::TableViewDelegate,
                           public KRTTableViewDelegate,
                           public TutorialDelegate {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::All;
    enum class SelectStatus { Everyone = 1, OneSender = 2 };

    static LayerMailbox* createWithParentScene(Navigator* scene) {
        return engine::makeWith<LayerMailbox>(&LayerMailbox::initWithParentScene, scene);
    }
    /// Decoded while the change to the screen waits: its controls, the rows it opens with and the guide that a first
    /// visit shows over them.
    static std::vector<std::string> picturesAtOpen();
    /// Newest first; letters of the same time in no particular order.
    static bool sort(const MailModel* a, const MailModel* b) { return a->getReceiptDate() > b->getReceiptDate(); }
    static void sortMails(RefList<MailModel>& mails);

    void willAppear() override;
    void didAppear() override;
    void onExit() override;
    void onPushTitleBarBackButton(Ref*) override { popLayer(); }

    Size cellSizeForTable(engine::TableView*) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
    int numberOfCellsInTableView(engine::TableView*) override { return static_cast<int>(mails_.size()); }
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void didFinishTableViewExitAnimation(KRTTableView*) override;
    void finishedTutorial() override;

private:
    using MailType = MailModelManager::MailType;
    using SearchType = MailModelManager::SearchType;

    bool initWithParentScene(Navigator* scene);
    void initMailboxList();
    void updateMailboxList();
    void checkOpenMail(MailModel* mail);
    void openMail(MailModel* mail);
    void didReceivePresent();
    void showGuide();

    // The tabs, the choice of sender and the filter, in LayerMailboxFilters.cpp.

    void initTabButton();
    void initSelectButton();
    void initSearchButton();
    void updateTabStatus(MailType type);
    void updateSelectStatus(SelectStatus status);
    void updateSearchStatus(SearchType type);
    void updateSearchPopupButton();
    void didSelectPersonal(SelectExpandTouchableSprite* icon);
    void showSelectPersonalPopup();
    void showSearchPopup();

    MailType tab_ = MailType::All;
    SelectStatus selectStatus_ = SelectStatus::Everyone;
    int sender_ = MailModelManager::kAnyCharacter;
    SearchType search_ = SearchType::None;
    RefList<MailModel> mails_;
    RefList<SelectExpandTouchableSprite> senderIcons_;
    /// The row of the letter that is open.
    int touchedIndex_ = -1;
    /// Until the screen has arrived, the rows wait to slide in.
    bool hasAppeared_ = false;

    Node* header_ = nullptr;
    Node* emptyDialog_ = nullptr;
    KRTTableView* tableView_ = nullptr;
    WeakPtr<Popup> searchPopup_;
    WeakPtr<MailDetailPopup> letter_;
};
