#pragma once

#include <functional>
#include <string>

/// The second base of the two-state buttons. A toggle never changes its own status: its owner does.
class ToggleState {
public:
    bool getStatus() const { return status_; }
    void setStatus(bool status) {
        if (status == status_) return;
        status_ = status;
        updateStatus();
    }
    /// Shows the picture and caption colour of the status.
    virtual void updateStatus() = 0;
    /// An image toggle that is on takes touches only while this returns true.
    void setOnStateCallback(std::function<bool()> callback) { onStateCallback_ = std::move(callback); }

protected:
    ~ToggleState() = default;

    void initToggle(const std::string& offImage, const std::string& onImage, bool status) {
        offImage_ = offImage;
        onImage_ = onImage;
        status_ = status;
    }
    const std::string& getStatusImage() const { return status_ ? onImage_ : offImage_; }

    std::function<bool()> onStateCallback_;

private:
    bool status_ = false;
    std::string offImage_;
    std::string onImage_;
};
