#pragma once

#include <deque>

#include "BaseClasses/AnimatedIcon.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "Models/Item/BaseItemModel.h"

class PresentboxDelegate {
public:
    /// The item is about to fly out.
    virtual void startItemAnimation(BaseItemModel* item) = 0;
    /// The last item has flown.
    virtual void didFinishItemAnimation() = 0;

protected:
    ~PresentboxDelegate() = default;
};

/// The present icon, which wobbles while it is animated and can throw out items one after another.
class Presentbox : public KRTButton, public AnimatedIcon {
public:
    static Presentbox* create(float scale);
    /// The picture of the box.
    static const char* picture() { return "common/icon/common_icon_present.png"; }

    using KRTButton::init;
    bool init(float scale);

    void setDelegate(PresentboxDelegate* delegate) { delegate_ = delegate; }
    void stopAnimation() override;
    /// Adds sparkles.
    void startEffect();
    /// Replaces the items still waiting, and throws the first.
    void startItemAnimation(const std::vector<RefPtr<BaseItemModel>>& items);

private:
    engine::Action* makeAnimation() override;
    void animateItem();

    std::deque<RefPtr<BaseItemModel>> items_;
    WeakPtr<PresentboxDelegate> delegate_;
};
