#pragma once

#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/KRTPageView.h"
#include "engine/scene/Layer.h"

/// A pager with an arrow on either side and a row of dots. The pages hang from its top edge.
class CustomPageView : public engine::Layer {
public:
    using PageCallback = std::function<void(long page)>;
    /// Makes the content of page `index`, or null to leave it empty for now.
    using PageSource = std::function<engine::Node*(int index)>;

    /// Centres each node on a page of its own, and shows `initialPage` on entering the scene. Without nodes it is a
    /// bare layer that has no inner page view.
    static CustomPageView* create(Size viewSize, Size pageSize, const Children& nodes, int initialPage);
    /// The same, as large as the `pages` part `tag` of the layout `path`, with pages of its `page=` size; the caller
    /// puts it at its place (`putInPlace`, `arrange`).
    static CustomPageView* createFor(const std::string& path, int tag, const Children& nodes, int initialPage);
    /// Makes empty pages: the caller sets the render callback and scrolls to the first page. Null without pages.
    static CustomPageView* create(Size viewSize, Size pageSize, int pageCount, int initialPage);
    /// As with nodes, but a page's node is made only when it may be seen: the page on show with the view, a page
    /// that the view turns to as the turn begins, and the neighbours as a drag begins. So a view of many pages costs
    /// no more to open than one of one. A fade covers the pages made so far.
    static CustomPageView* create(Size viewSize, Size pageSize, int pageCount, PageSource source, int initialPage);

    using Layer::init;
    bool init(Size viewSize, Size pageSize, const Children& nodes, int initialPage);
    bool init(Size viewSize, Size pageSize, int pageCount, int initialPage);
    bool init(Size viewSize, Size pageSize, int pageCount, PageSource source, int initialPage);

    KRTPageView* getPageView() const { return pageView_; }
    /// Appends a page for each node; to replace the content, first remove the pages of the inner view.
    void setPageViewArray(const Children& nodes);
    /// Needs more than two pages.
    void setPageViewInfiniteLoop();

    void setDidChangePageCallback(PageCallback callback) { didChangePageCallback_ = std::move(callback); }
    /// A turn has ended on the page that was on show before.
    void setPageUnchangedCallback(PageCallback callback) { pageUnchangedCallback_ = std::move(callback); }
    void setDidFinishedFadeInCallback(std::function<void()> callback) { didFadeIn_ = std::move(callback); }
    void setDidFinishedFadeOutCallback(std::function<void()> callback) { didFadeOut_ = std::move(callback); }
    void setDoRenderPageCallback(KRTPageView::RenderPage render);

    void setIsShowDot(bool isShown);
    /// When false, the arrow that points past the first or last page shrinks away even before the first turn.
    void setWillRotate(bool willRotate);
    void setArrowsVisible(bool isVisible);
    void setArrorwsScale(float scale);
    /// Puts the arrows at rest, and lets them nudge or not.
    void setIsPagingButtonAnimation(bool nudges);
    void changeNextBtnSprite(const std::string& normal, const std::string& clicked, const std::string& disabled);
    void changeBackBtnSprite(const std::string& normal, const std::string& clicked, const std::string& disabled);
    /// These replace an arrow; the button rests where it stands now.
    void setNextButton(KRTButton* button) { setArrow(next_, button); }
    void setBackButton(KRTButton* button) { setArrow(back_, button); }

    /// The pages follow these fades only when the caller has switched on this widget's opacity cascade.
    void tableViewFadeOut();
    void tableViewFadeIn();

    /// Redraws the indicator and rescales the arrows.
    void updatePageDot();

    void onEnterTransitionDidFinish() override;

private:
    struct Arrow {
        /// +1 turns to the next page and -1 to the previous one.
        int step;
        RefPtr<KRTButton> button;
        Vec2 restPosition;
    };

    static engine::Action* getPagingButtonAnimation(const Arrow& arrow);

    void creatKRTPageView(Size pageSize);
    void createLayoutFromVector();
    void initPagingButton();
    bool hasArrows() const { return next_.button && back_.button; }
    void forEachArrow(const std::function<void(Arrow&)>& visit);
    void setArrow(Arrow& arrow, KRTButton* button);
    void didTapArrow(const Arrow& arrow);
    void didScrollPageView();
    void updateArrowVisibility();
    void fillIndicator(Node* indicator) const;
    void fade(engine::Action* fading, const std::function<void()>& callback);

    RefPtr<KRTPageView> pageView_;
    Children pageNodes_;
    /// Its pages come from a source; like pages of nodes, they are dotted and the first is shown on entering.
    bool hasPageSource_ = false;
    bool isShowDot_ = true;
    bool willRotate_ = true;
    bool isArrowsVisible_ = true;
    bool isInfiniteLoop_ = false;
    int initialPage_ = 0;
    int currentPageIndex_ = 0;
    float arrowScale_ = 1;
    Arrow next_{1, {}, {}};
    Arrow back_{-1, {}, {}};
    PageCallback didChangePageCallback_;
    PageCallback pageUnchangedCallback_;
    std::function<void()> didFadeIn_;
    std::function<void()> didFadeOut_;
};
