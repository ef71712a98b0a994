#pragma once

#include "Layers/Friend/FriendTableScreen.h"
#include "Layers/Shared/TutorialDelegate.h"
#include "UtilClasses/UserConfig.h"

class BaseLabel;
class NinePatchTouchableSprite;
class Popup;
class TutorialBaseLayer;

/// The player's friends: how many of the limit, a greeting to all who have none today, three orders and the way to
/// the black list in a menu, and each friend's message and greeting buttons.
class LayerFriendList final : public FriendTableScreen, public FriendApplicationFlowDelegate, public TutorialDelegate {
public:
    /// The order the menu chose last, kept while the game runs.
    enum class SortType { None = 0, ByIndex = 1, ByCharm = 2, ByLoginTiming = 3 };
    static inline SortType nowSortType = SortType::None;

    static LayerFriendList* createWithParentScene(Navigator* scene) {
        return engine::makeWith<LayerFriendList>(&LayerFriendList::initWithParentScene, scene);
    }
    /// Whether `a` comes before `b` in the chosen order.
    static bool sort(const FriendListModel* a, const FriendListModel* b);
    /// The friends not greeted today, in list order.
    static RefList<FriendListModel> getGreetingFriends(const RefList<FriendListModel>& friends);

    void onEnter() override;
    void didAppear() override;
    void changeLayer(FriendListTableCell* cell, FriendListModel* model) override;
    /// After one greeting or all of them: the rows and the greet-all button follow.
    void didGreetingFriend() override;
    void goNextStep(int step) override;
    void finishedTutorial() override;

    FriendApplicationFlow* getFriendApplicationFlow() const { return flow_; }
    void setFriendApplicationFlow(FriendApplicationFlow* flow) { flow_ = flow; }

private:
    bool initWithParentScene(Navigator* scene);
    void initToolbar();
    void refreshLayer();
    void sortFriendList(SortType type);
    void updateGreetingAllButton();
    void didTapGreetingAllBtn();
    void didTapManageBtn();
    void showFriendNotFoundPopup();
    bool isNew(const FriendListModel& player) const override;
    /// A spot of the guide's layout, in the content area.
    Rect guideSpot(int tag) const;

    std::vector<std::string> seenCodes_;
    BaseLabel* countLabel_ = nullptr;
    NinePatchTouchableSprite* greetAllButton_ = nullptr;
    WeakPtr<Popup> menu_;
    RefPtr<FriendApplicationFlow> flow_;
    WeakPtr<TutorialBaseLayer> guide_;
    UserConfig::TutorialFirstAccessType guideType_ = UserConfig::TutorialFirstAccessType::FriendListNormal;
};
