#pragma once

#include "BaseClasses/Popup.h"

/// A plain notice that a request did not go through.
class RequestErrorPopup final : public Popup {
public:
    static RequestErrorPopup* create(const std::string& message) {
        return engine::makeWith<RequestErrorPopup>(&RequestErrorPopup::initWithMessage, message);
    }

private:
    bool initWithMessage(const std::string& message);
};
