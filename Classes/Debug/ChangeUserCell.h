#pragma once

#include "UtilClasses/Prelude.h"
#include "engine/ui/TableViewCell.h"

namespace engine {
class Label;
}

/// A row of the test users: a pale green bar with the user's name.
class ChangeUserCell : public engine::TableViewCell {
public:
    static constexpr float kWidth = 640;
    static constexpr float kHeight = 70;

    static ChangeUserCell* create() { return engine::make<ChangeUserCell>(); }

    bool init();

    virtual std::string getUUID() const { return uuid_; }
    virtual void setUUID(const std::string& uuid) { uuid_ = uuid; }
    void setName(const std::string& name);

private:
    std::string uuid_;
    engine::Label* nameLabel_ = nullptr;
};
