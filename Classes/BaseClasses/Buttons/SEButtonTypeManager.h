#pragma once

/// The kinds of sound that a button makes.
struct SEButtonTypeManager {
    enum class SEButtonType { OK = 0, Cancel = 1, Tab = 2 };
};

using SEButtonType = SEButtonTypeManager::SEButtonType;

/// The second base of the widgets that make a sound when they are released.
class ButtonSound {
public:
    static void play(SEButtonType type);

    SEButtonType getSEButtonType() const { return seButtonType_; }
    void setSEButtonType(SEButtonType type) { seButtonType_ = type; }

protected:
    void playButtonSound() const { play(seButtonType_); }

private:
    SEButtonType seButtonType_ = SEButtonType::OK;
};
