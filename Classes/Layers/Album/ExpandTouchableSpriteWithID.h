/*
 * Extends the touchable sprite with an integer ticket, which the owner sets after creation and can
 * read back when the button is pressed; each one is created with the OK sound type.
 */
#pragma once

#include "BaseClasses/ExpandTouchableSprite.h"
#include "BaseClasses/MakeWithInit.h"

/// A springing button that carries the ticket it stands for.
class ExpandTouchableSpriteWithID final : public ExpandTouchableSprite {
public:
    static ExpandTouchableSpriteWithID* create(const std::string& image, bool useSpriteFrame,
                                               const std::string& disabledImage, int priority) {
        return makeWithInit<ExpandTouchableSpriteWithID>(image, useSpriteFrame, disabledImage, priority,
                                                         SEButtonType::OK);
    }

    virtual int getTicketID() const { return ticketId_; }
    virtual void setTicketID(int ticketId) { ticketId_ = ticketId; }

private:
    // Stays 0 until `setTicketID` is called.
    int ticketId_ = 0;
};
