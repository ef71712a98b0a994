#pragma once

#include <optional>

#include "UtilClasses/Prelude.h"
#include "engine/ui/PageView.h"

/// The game's pager: it fills pages on demand, turns on a flick, and can advance by itself and loop without end.
/// No page is current until the first `scrollToPage`.
class KRTPageView : public engine::PageView {
public:
    /// Adds the content of page `index` to its empty container. In a loop, `index` is the place that the page had when
    /// it was added, wherever the loop has moved it since.
    using RenderPage = std::function<void(Node* page, int index)>;

    static KRTPageView* create() { return engine::make<KRTPageView>(); }

    bool init() override;

    /// Fills the page, and on the first call its neighbours too.
    void scrollToPage(int index) override;
    /// Fills the page if it is empty.
    void renderPage(int index);
    /// Empties the page, and drops its sprites' textures from the cache.
    void releasePageResource(int index);
    /// Fills the neighbours of the page on show, and empties the pages two steps away.
    void lazyLoadingPage(int index);
    /// From here on the first scroll fills no neighbours: a drag fills those of the page on show as it begins, so that
    /// a page that nobody turns to is never made.
    void renderNeighboursOnDrag() { rendersNeighboursOnDrag_ = true; }

    void setSwallow(bool swallow) { setSwallowTouches(swallow); }
    /// Advances every `seconds` while no finger is down. Needs more than two pages.
    void setAutoScroll(float seconds);
    /// From here on the pages are rotated after each turn, so that there is always one on either side.
    void setLoop();
    /// In a loop, the place that the page on show had when it was added.
    int getLoopTypeIndex() const { return loopTypeIndex_; }

    /// A drag turns the page when it is quicker than the time and at least as long as the distance.
    double getTimeThresholdForFlick() const { return timeThresholdForFlick_; }
    void setTimeThresholdForFlick(double seconds) { timeThresholdForFlick_ = seconds; }
    float getDistanceThresholdForFlick() const { return distanceThresholdForFlick_; }
    void setDistanceThresholdForFlick(float distance) { distanceThresholdForFlick_ = distance; }
    int getTotalNumberOfPageViews() const { return totalNumberOfPageViews_; }
    void setTotalNumberOfPageViews(int count) { totalNumberOfPageViews_ = count; }
    /// These two indexes are only kept for the holder.
    int getDefaultPage() const { return defaultPage_; }
    void setDefaultPage(int index) { defaultPage_ = index; }
    int getCurPage() const { return curPage_; }
    void setCurPage(int index) { curPage_ = index; }
    const RenderPage& getRenderPage() const { return renderPage_; }
    void setRenderPage(RenderPage render) { renderPage_ = std::move(render); }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;

protected:
    void handleReleaseLogic() override;

private:
    /// The page `steps` from `index`, wrapping at the ends.
    int wrapped(int index, int steps) const;
    void renderNeighbours(int index);
    void scheduleAutoScroll();
    void runAutoScroll();
    void runLoop();
    void movePage(int from, int to);

    double timeThresholdForFlick_ = 0.25;
    float distanceThresholdForFlick_ = 60;
    int totalNumberOfPageViews_ = 0;
    int defaultPage_ = 0;
    int curPage_ = 0;
    RenderPage renderPage_;
    /// When the finger first moved.
    std::optional<double> touchStartTime_;
    bool isNeighbourPagesRendered_ = false;
    bool rendersNeighboursOnDrag_ = false;
    std::optional<float> autoScrollInterval_;
    bool isLoop_ = false;
    int loopTypeIndex_ = 0;
    /// The place that the page which now comes first had when it was added.
    int firstPageHome_ = 0;
};
