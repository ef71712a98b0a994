#pragma once

#include "BaseClasses/Popup.h"

class TextInput;

/// Asks a new player's name, and sends it with the completion of the prologue's mission. It closes once that is done.
class PopupRegisterUser final : public Popup, public PopupDelegate {
public:
    static PopupRegisterUser* create(int missionId);
    PopupRegisterUser();
    ~PopupRegisterUser() override;
    bool initWithMission(int missionId);

    /// Its own opening: the name field could not move with it.
    void popupShown(Popup* popup) override;
    void popupRemoved(Popup* popup) override;

private:
    void addTextFieldParts();
    void setTextinputVisible(bool isVisible);
    void getRandomName();
    void userConfirmed();
    void didRegister();

    /// The suggestions that have not been offered in this round.
    VariantList namesLeft_;
    RefPtr<TextInput> textInput_;
    int missionId_ = -1;
    bool isRegistered_ = false;
};
