#pragma once

#include "UtilClasses/Prelude.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

/// The badge on a button's corner: a plate with a count, or a heart with a small number.
class Batch : public engine::Node {
public:
    static Batch* create(int value, bool isNumber);
    /// Keeps every plate and number decoded, as a badge may change with any answer, and the frame that stores it
    /// should not decode its picture.
    static void keepPictures();

    using Node::init;
    bool init(int value, bool isNumber);
    void set(int value, bool isNumber);

    engine::Label* getLabel() const { return label_; }
    engine::Sprite* getBackground() const { return background_; }
    void setColor(Color3B color) override;

private:
    RefPtr<engine::Sprite> background_;
    RefPtr<engine::Label> label_;
    RefPtr<engine::Sprite> heartNumber_;
};
