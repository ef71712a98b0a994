#pragma once

#include <optional>

#include "BaseClasses/Buttons/KRTButton.h"

class NumberInput;

enum class NumberInputButtonType { Plus = 0, Minus = 1 };

class NumberInputDelegate {
public:
    /// The player has changed the number.
    virtual void onPushNumberInputButton(NumberInput* /*input*/, NumberInputButtonType /*button*/) {}

protected:
    ~NumberInputDelegate() = default;
};

/// The quantity picker: a number between a minus and a plus button, which repeat ever faster while they are held.
class NumberInput : public engine::Node {
public:
    /// Only the width of `size` counts.
    static NumberInput* create(Size size, int max, int step, int initial, int min);
    /// From another layout, at that layout's own size.
    static NumberInput* create(const std::string& layoutPath, int max, int step, int initial, int min);

    using Node::init;
    bool init(const std::string& layoutPath, std::optional<Size> size, int max, int step, int initial, int min);

    NumberInputDelegate* getDelegate() const { return delegate_; }
    void setDelegate(NumberInputDelegate* delegate) { delegate_ = delegate; }

    int getNumber() const { return number_; }
    /// Does not clamp.
    void setNumber(int number);
    /// One step; false when that would pass the limit.
    bool add();
    bool minus();
    bool isMax() const { return std::int64_t{number_} + step_ > max_; }
    bool isMinimum() const { return std::int64_t{number_} - step_ < min_; }

    void onExit() override;

private:
    KRTButton* bindButton(Node* layout, int tag, NumberInputButtonType type);
    void push(NumberInputButtonType type);
    void setTrigger(NumberInputButtonType type);
    void pressingButton(NumberInputButtonType type);
    void stopRepeating();
    void refreshLabel();

    WeakPtr<NumberInputDelegate> delegate_;
    int number_ = 0;
    int max_ = 0;
    int min_ = 0;
    int step_ = 1;
    double lastStepTime_ = 0;
    double repeatInterval_ = 0;
    RefPtr<KRTButton> plusButton_;
    RefPtr<KRTButton> minusButton_;
    RefPtr<engine::Label> numberLabel_;
};
