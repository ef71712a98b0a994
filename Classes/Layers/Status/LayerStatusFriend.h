#pragma once

#include "BaseClasses/PopupDelegate.h"
#include "Layers/Friend/FriendApplicationFlow.h"
#include "Layers/Status/PopupAvatarZoom.h"
#include "Layers/Status/PopupFriendMenu.h"
#include "ScreenKit/BaseLayerMain.h"

class KRTButton;

/// Another player's status page, asked of the server on entry: her avatar, name, partner, progress, counters and
/// message board, and below them what the player can do with her by what they are to each other (ask, accept, refuse,
/// withdraw, greet), the messages between them, her avatar at full size and the friend menu.
class LayerStatusFriend final : public BaseLayerMain,
                                public PopupDelegate,
                                public PopupFriendMenuDelegate,
                                public FriendApplicationFlowDelegate,
                                public PopupAvatarZoomDelegate {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::All;
    /// What the player is to the shown user.
    enum class UserType { Friend = 1, Other = 2, Asked = 3, Asking = 4, OtherWithStatus5 = 5 };

    static LayerStatusFriend* createWithArguments(const VariantMap& arguments, Navigator* scene) {
        return engine::makeWith<LayerStatusFriend>(&LayerStatusFriend::initWithArguments, arguments, scene);
    }
    bool initWithArguments(VariantMap arguments, Navigator* scene);

    void willAppear() override;
    void onPushTitleBarBackButton(Ref*) override { popLayer(); }

    const std::string& getFriendSearchCode() const { return friendSearchCode_; }
    UserType getUserType() const { return userType_; }
    void setUserType(UserType type) { userType_ = type; }
    FriendListModel* getFriendModel() const { return friendModel_; }
    void setFriendModel(FriendListModel* model) { friendModel_ = model; }

    /// The relation by the server's "friend_status"; any value it does not know leaves `current` as it is.
    static UserType convertFriendType(int friendStatus, UserType current);
    /// The places of the main part, the message board and the bottom decoration in a content rectangle.
    struct Margins {
        Vec2 mainUi;
        Vec2 introduction;
        /// None when (0, 0).
        Vec2 decoration;
        int freeHeight = 0;
    };
    static Margins calcMargin(const Rect& content);

    void popupFriendMenuDidDeleteFriend(PopupFriendMenu* menu) override;
    void popupFriendMenuDidAddBlacklist(PopupFriendMenu* menu) override;
    void didApplyBecomingFriends() override;
    void didCancelBecomingFriends() override;
    void didAcceptBecomingFriends() override;
    void didRejectBecomingFriends() override;
    void didGreetingFriend() override;

private:
    /// The pictures of the page's parts, whatever the player is to the shown user.
    static std::vector<std::string> picturesOfView();
    void initWithView();
    void makeParts();
    void updateSetting();
    /// A refusal from the server: the user is not to be seen.
    void showBlackListNotice();
    void didTapOKinBlackListUser();
    void updateFriendModel();
    void updateMainUI();
    void updateBottomMenu();
    void updateFriendInfo();
    void updateFriendMsg();
    void updateGreetingButton();
    void addBottomDecoration(int y);
    void setTitleForModel();

    void didTapBtnFriendMenu();
    void didTapBtnZoom();
    void didTapBtnMessageHistory();
    // What the bottom menus start, each on the shown user.
    void didTapBtnSendRequest();
    void didTapBtnAcceptRequest();
    void didTapBtnRejectRequest();
    void didTapBtnCancelRequest();
    void didTapBtnGreeting();
    /// Starts a new flow on the shown user, kept by the page.
    FriendApplicationFlow* startFlow();
    void changeUserType(UserType type);

    std::string friendSearchCode_;
    UserType userType_ = UserType::Other;
    RefPtr<FriendListModel> friendModel_;
    Margins margins_;
    /// Made with the page, and placed once the answer is in.
    RefPtr<Node> main_;
    RefPtr<Node> board_;
    KRTButton* greetingButton_ = nullptr;
    RefPtr<FriendApplicationFlow> flow_;
};
