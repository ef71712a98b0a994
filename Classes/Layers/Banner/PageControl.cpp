/*
 * Keeps one dot sprite per page in dots_ and shows the current page by swapping pictures. New dots
 * all carry the normal picture, so setCurrentPage has to follow setNumberOfPages.
 */
#include "Layers/Banner/PageControl.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/Placement.h"
#include "layouts/home/my_page.h"

namespace {

using Dots = layout::banner::PageControl;

}  // namespace

bool PageControl::init() {
    if (!Layer::init()) return false;
    setContentSize({});
    return true;
}

void PageControl::setNumberOfPages(int count) {
    // The children and dots_ go together, as dots_ holds plain pointers to them.
    removeAllChildren();
    dots_.clear();
    setContentSize({});
    if (count <= 1) return;
    const Rect first = spotRect(Dots::kPath, Dots::kDot, {});
    // The layout's dot spot is also the pitch: a spot 20 wide at x = 0 puts three dots at 10, 30
    // and 50.
    const float pitch = first.size.width;
    const Vec2 start{first.midX(), first.minY()};
    const std::string dot = partPicture(Dots::kPath, Dots::kDot);
    for (int page = 0; page < count; ++page) {
        dots_.push_back(place(this, BaseSprite::create(dot), {pitch * static_cast<float>(page) + start.x, start.y},
                              anchor::kBottom));
    }
    setContentSize({pitch * static_cast<float>(count), first.size.height});
}

void PageControl::setCurrentPage(int page) {
    // A negative page passes this test and leaves no dot selected.
    if (page >= std::ssize(dots_)) return;
    const std::string normal = partPicture(Dots::kPath, Dots::kDot);
    const std::string selected = partPicture(Dots::kPath, Dots::kSelected);
    for (int dot = 0; dot < std::ssize(dots_); ++dot) dots_[dot]->changeTo(dot == page ? selected : normal);
}
