#pragma once

#include "BaseClasses/BaseLayer.h"
#include "Layers/Shared/TutorialDelegate.h"
#include "Models/Mail/MailModel.h"
#include "UtilClasses/UserConfig.h"

class KRTButton;
class Navigator;
class Popup;

/// One letter, read over the letter box: a sheet that grows with the text, the sender's foot, a button to close and,
/// for a letter with a present, one to receive it. It is a layer of its own, not a `Popup`, and leaves the back key to
/// the screen beneath, which closes it as it goes.
class MailDetailPopup final : public BaseLayer, public TutorialDelegate {
public:
    static constexpr int kZOrder = 100;

    /// The popup keeps the letter, which it marks when the present has been received.
    static MailDetailPopup* create(MailModel* mail) {
        return engine::makeWith<MailDetailPopup>(&MailDetailPopup::initWithMail, mail);
    }
    /// The letter's text as it is shown: line breaks first, then the player's name.
    static std::string formatText(const std::string& text, const std::string& nickname);

    /// Lies over the scene `over`, that of the mailbox that opens it; on none if that is null.
    void show(Navigator* over);
    /// Closes with its animation, then leaves the scene.
    void remove();
    /// Runs after a present was received, with the receive button.
    void setDidReceivePresentCallback(std::function<void(Node*)> callback) { didReceive_ = std::move(callback); }

    void onEnter() override;
    void finishedTutorial() override;

private:
    static constexpr auto kGuideReceive = UserConfig::TutorialFirstAccessType::MailOpened;
    static constexpr auto kGuidePresentOk = UserConfig::TutorialFirstAccessType::MailPresent;

    bool initWithMail(MailModel* mail);
    void addButton();
    void addTouchListener();
    void receivePresent();
    void didReceivePresent();
    void disableReceivePresentButton();
    void showPresentPopup();
    void checkNewcomerMission();
    void startGuide(UserConfig::TutorialFirstAccessType type, Node* target);

    RefPtr<MailModel> mail_;
    Node* content_ = nullptr;
    Node* footer_ = nullptr;
    WeakPtr<KRTButton> receiveButton_;
    WeakPtr<KRTButton> closeButton_;
    std::function<void(Node*)> didReceive_;
    bool isGuidePending_ = false;
    bool hasOpened_ = false;
    bool isClosing_ = false;
    std::optional<UserConfig::TutorialFirstAccessType> runningGuide_;
};
