#include "Layers/Banner/PageControl.h"

#include "BaseClasses/Placement.h"

namespace {

constexpr float kPitch = 35;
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
    for (int page = 0; page < count; ++page) {
        dots_.push_back(place(this, BaseSprite::create(kNormalDot), {kPitch * page + 17, 20}, anchor::kBottom));
    }
    setContentSize({kPitch * count, kPitch});
}

void PageControl::setCurrentPage(int page) {
    if (page >= std::ssize(dots_)) return;
    for (int dot = 0; dot < std::ssize(dots_); ++dot) dots_[dot]->changeTo(dot == page ? kSelectedDot : kNormalDot);
}
