/*
 * Draws a check box on a table cell and remembers whether it is ticked. The flag here mirrors the
 * table's mark and is set through `setChecked`.
 */
#pragma once

#include "BaseClasses/BaseSprite.h"
#include "engine/ui/TableViewCell.h"

/// A row of a `CheckboxTableView`. Its table tells it which mark to show.
class CheckboxTableViewCell : public engine::TableViewCell {
public:
    static CheckboxTableViewCell* create() { return engine::make<CheckboxTableViewCell>(); }

    bool init() override {
        // The box starts with the ticked picture while the flag is false; the first `setChecked`
        // brings them together.
        checkboxSprite_ = BaseSprite::create(kOnImage, true);
        addChild(checkboxSprite_, kCheckboxZOrder);
        return TableViewCell::init();
    }

    void setChecked(bool isChecked) {
        isChecked_ = isChecked;
        // Set even when the state is unchanged, because the starting picture may not match it.
        checkboxSprite_->changeTo(isChecked ? kOnImage : kOffImage);
    }
    bool getChecked() const { return isChecked_; }
    Node* getCheckbox() const { return checkboxSprite_; }
    void setCheckboxPosition(Vec2 position) { checkboxSprite_->setPosition(position); }
    Vec2 getCheckboxPosition() const { return checkboxSprite_->getPosition(); }

private:
    static constexpr char kOnImage[] = "common/button/check_button/common_button_check_on.png";
    static constexpr char kOffImage[] = "common/button/check_button/common_button_check_off.png";
    static constexpr int kCheckboxZOrder = 50;

    bool isChecked_ = false;
    RefPtr<BaseSprite> checkboxSprite_;
};
