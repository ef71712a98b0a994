#pragma once

#include <array>

#include "Layers/Gates/GateScreen.h"

class KRTButton;
class TabViewLayer;

/// A gate with two ways through, each on a page of its own. Tabs, arrows and swipes turn the page.
class TwoPageGate : public GateScreen {
protected:
    static constexpr int kPageCount = 2;

    /// The pictures of a page's tab.
    struct TabPictures {
        const char* on;
        const char* off;
    };

    /// Adds the empty pages, tagged with their indexes, and over them the tabs and arrows.
    void addPages(const std::array<TabPictures, kPageCount>& tabPictures, float tabsTop, float arrowsY);
    Node* getPage(int index) const;
    /// The page on show, or being moved to.
    int getPageIndex() const;
    /// The row of the two tabs.
    Rect getTabsRect() const;
    void setPagingEnabled(bool isEnabled);

private:
    void turnTo(int index);
    void updateButtons();

    std::array<TabPictures, kPageCount> tabPictures_{};
    WeakPtr<TabViewLayer> tabView_;
    std::array<WeakPtr<KRTButton>, kPageCount> tabs_;
    /// The arrow that leads to each page.
    std::array<WeakPtr<KRTButton>, kPageCount> arrows_;
    bool isPagingEnabled_ = true;
};
