#pragma once

#include <string>

class UserModel;

enum class invitationType { Line, Mail, Twitter };

/// Sends the player's invitation, with the invite code that the player had when this object was made.
class Invitation {
public:
    Invitation();

    /// Says so in a popup when the service's app is not installed.
    void invite(invitationType type) const;
    static void promptError(invitationType type);

private:
    UserModel* user_;
    std::string inviteCode_;
};
