#include "Layers/Banner/PageControl.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/Placement.h"
#include "layouts/home/my_page.h"

namespace {

using Dots = layout::banner::PageControl;
constexpr char kNormalDot[] = "common/page_control/common_page_control_dot_normal.png";
constexpr char kSelectedDot[] = "common/page_control/common_page_control_dot_selected.png";

}  // namespace

std::vector<std::string> PageControl::pictures() {
    return {kNormalDot, kSelectedDot};
}

bool PageControl::init() {
    if (!Layer::init()) return false;
    setContentSize({});
    return true;
}

void PageControl::setNumberOfPages(int count) {
    removeAllChildren();
    dots_.clear();
    setContentSize({});
    if (count <= 1) return;
    const Rect first = spotRect(Dots::kPath, Dots::kDot, {});
    const float pitch = first.size.width;
    const Vec2 start{first.midX(), first.minY()};
    for (int page = 0; page < count; ++page) {
        dots_.push_back(place(this, BaseSprite::create(kNormalDot),
                              {pitch * static_cast<float>(page) + start.x, start.y}, anchor::kBottom));
    }
    setContentSize({pitch * static_cast<float>(count), first.size.height});
}

void PageControl::setCurrentPage(int page) {
    if (page >= std::ssize(dots_)) return;
    for (int dot = 0; dot < std::ssize(dots_); ++dot) dots_[dot]->changeTo(dot == page ? kSelectedDot : kNormalDot);
}
