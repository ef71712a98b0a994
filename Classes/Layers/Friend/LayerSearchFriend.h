#pragma once

#include "BaseClasses/PopupDelegate.h"
#include "Layers/Friend/FriendTableScreen.h"
#include "Layers/Shared/TutorialDelegate.h"

class ButtonToggle;
class TabViewLayer;
class TextInput;
class TutorialBaseLayer;

/// Finding other players: the ones the server recommends, and a search by friend code that shows the player found in
/// place of the search panel. The player's own code is shown to be copied.
class LayerSearchFriend final : public FriendTableScreen, public PopupDelegate, public TutorialDelegate {
public:
    enum Tab { kRecommendTab = 0, kSearchTab = 1 };

    static LayerSearchFriend* createWithParentScene(Navigator* scene) {
        return engine::makeWith<LayerSearchFriend>(&LayerSearchFriend::initWithParentScene, scene);
    }
    ~LayerSearchFriend() override;

    void willAppear() override;
    void didAppear() override;
    void onExit() override;
    void onPushTitleBarBackButton(Ref*) override { backButtonCalled(); }
    void changeLayer(FriendListTableCell* cell, FriendListModel* model) override;
    void popupRemoved(Popup* popup) override;
    void goNextStep(int step) override;
    void finishedTutorial() override;

    FriendListModel* getFriendListModel() const { return found_; }
    TextInput* getTextInput() const { return textInput_; }

private:
    bool initWithParentScene(Navigator* scene);
    void initTabs();
    void initSearchPanel(engine::Node* tab);
    void updateList();
    void switchTab(int index);
    bool tabSearchIDClicked();
    void search();
    void searchIDClicked();
    void showNotFoundFriend();
    void drawTextInput();
    void removeTextInput();
    /// Shows the field again after a popup or a dialog, where the panel is on show.
    void showTextInputAgain();
    void restoreIDSearchTab(bool animated);
    void backButtonCalled();
    void startGuide();
    /// A spot of the guide's layout, in the content area.
    Rect guideSpot(int tag) const;

    TabViewLayer* tabView_ = nullptr;
    ButtonToggle* recommendHeader_ = nullptr;
    ButtonToggle* searchHeader_ = nullptr;
    engine::Node* searchTab_ = nullptr;
    engine::Node* searchPanel_ = nullptr;
    WeakPtr<FriendListTableCell> resultRow_;
    RefPtr<FriendListModel> found_;
    RefPtr<TextInput> textInput_;
    engine::Node* inputFrame_ = nullptr;
    std::string searchCode_;
    WeakPtr<TutorialBaseLayer> guide_;
    bool hasFetched_ = false;
};
