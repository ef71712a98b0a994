#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Widget.h"

namespace engine {

/// A clipped row of pages, each of the view's size, that the finger turns. Touch is off until `setTouchEnabled`, and
/// swallowed by default. Any node can be a page. The view always keeps the pages laid out around the current one.
class PageView : public Widget {
public:
    static constexpr int kNoPage = -1;
    using Pages = std::vector<RefPtr<Node>>;

    static PageView* create() { return make<PageView>(); }
    PageView();

    void setContentSize(Size size) override;

    /// None of these changes the current index, except to keep it in range.
    void addPage(Node* page) { insertPage(page, getPageCount()); }
    void insertPage(Node* page, int index);
    /// Without cleanup the page keeps its actions and timers, for when it is inserted again.
    void removePageAtIndex(int index, bool cleanup = true);
    void removeAllPages();
    const Pages& getPages() const { return pages_; }
    int getPageCount() const { return static_cast<int>(pages_.size()); }
    /// Null when the index is out of range.
    Node* getPage(int index) const;

    /// Changes as soon as a scroll starts.
    int getCurrentPageIndex() const { return currentIndex_; }
    /// Puts that page on show at once, with no turn event; no `movePages` is needed afterwards. May be `kNoPage`.
    void setCurrentPageIndex(int index);
    /// Slides to the page, and then reports a turn, even if it was on show already. An index out of range is ignored.
    virtual void scrollToPage(int index);
    /// Shifts all pages sideways at once, as the finger does.
    void movePages(float distance);
    /// The x of the current page: 0 at rest, negative when it has been dragged to the left.
    float getPageShift() const { return shift_; }

    /// Listeners are told, in the order added, whenever a scroll has ended. They may rearrange the pages.
    void addTurnListener(std::function<void()> listener) { turnListeners_.push_back(std::move(listener)); }

    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch&) override { handleReleaseLogic(); }
    void onTouchCancelled(const Touch&) override { handleReleaseLogic(); }
    std::optional<Rect> getClipRect() const override { return Rect({}, getContentSize()); }

protected:
    /// Runs when the finger lifts: turns the page if it was dragged halfway, and slides it back otherwise.
    virtual void handleReleaseLogic();

private:
    void layOutPages();
    void slide(float seconds);
    void finishScroll();

    Pages pages_;
    int currentIndex_ = 0;
    float shift_ = 0;
    float slideFrom_ = 0;
    float slideElapsed_ = 0;
    std::vector<std::function<void()>> turnListeners_;
};

}  // namespace engine
