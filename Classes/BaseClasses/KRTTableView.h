#pragma once

#include <algorithm>

#include "UtilClasses/Prelude.h"
#include "engine/ui/TableView.h"

class KRTTableView;

class KRTTableViewDelegate {
public:
    /// The table takes touches again.
    virtual void didFinishTableViewEnterAnimation(KRTTableView* /*table*/) {}
    /// The table is hidden and takes no touches.
    virtual void didFinishTableViewExitAnimation(KRTTableView* /*table*/) {}
    /// The receiver drops these rows from its data and reloads the table.
    virtual void didFinishTableViewRemoveCells(KRTTableView* /*table*/, std::vector<int> /*indexes*/) {}

protected:
    ~KRTTableViewDelegate() = default;
};

/// The game's list: a table that shades the edges beyond which more rows lie, and animates its coming and going.
class KRTTableView : public engine::TableView {
public:
    enum class EnterAnimationType { None, CellSlideIn, ExpandDown, FadeIn };
    enum class ExitAnimationType { None, FadeOut };

    static KRTTableView* create(engine::TableViewDataSource* dataSource, Size viewSize, int tag = kNoTag);
    /// What a table draws of its own, whatever its rows: the shading of its edges.
    static std::vector<std::string> pictures();

    using TableView::init;
    virtual bool init(engine::TableViewDataSource* dataSource, Size viewSize, int tag);

    KRTTableViewDelegate* getKRTTableViewDelegate() const { return tableViewDelegate_; }
    void setKRTTableViewDelegate(KRTTableViewDelegate* delegate) { tableViewDelegate_ = delegate; }

    /// Also prepares the animation.
    void setEnterAnimationType(EnterAnimationType type);
    /// Switches touches off and puts the rows now in view into the starting state. Allows one start.
    void prepareEnterAnimation();
    void startEnterAnimation();
    /// Whether the rows are still coming in: the table takes no touches and they are not yet where a tap finds them.
    bool isEntering() const { return getActionByTag(kEnterTag) != nullptr; }

    /// Also prepares the animation, so the table takes no touches from here on.
    void setExitAnimationType(ExitAnimationType type);
    void prepareExitAnimation();
    void startExitAnimation();

    void setIsGradientValid(bool isValid);
    /// Places and fades the edge gradients for the current offset.
    void scrollViewDidScrollGradient();

    /// These ask the delegate, at once, to remove the rows; the table removes nothing itself.
    void removeCellsByAnimation(std::vector<int> indexes);
    void removeCellAtIndexByAnimation(int index) { removeCellsByAnimation({index}); }
    /// What a delegate does with the indexes that it is given: takes those rows out of its data, each once, in any
    /// order; an index beyond the data is ignored.
    template <class Rows>
    static void eraseRows(Rows& rows, std::vector<int> indexes) {
        // From the last, so that each erasure leaves the places of those still to go.
        std::ranges::sort(indexes, std::greater{});
        indexes.erase(std::ranges::unique(indexes).begin(), indexes.end());
        for (const int index : indexes) {
            if (index >= 0 && index < std::ssize(rows)) rows.erase(rows.begin() + index);
        }
    }
    /// Slides the cell of row `from` to the place of row `to`.
    void startRemoveCellAnimation(int from, int to);

protected:
    void onScrolled() override;

private:
    /// The tag of the action that runs for as long as the enter animation; apart from the small tags that screens give
    /// their own actions on a table.
    static constexpr int kEnterTag = 0x10000;

    static engine::Action* getExpandDownAnimation();
    static engine::Action* getFadeInAnimation();
    static engine::Action* getFadeOutAnimation();
    static engine::Action* getCellSlideInAnimation(int order, Vec2 position);
    static engine::Action* getFadeAnimation(int opacity);
    static void fadeGradient(Node* gradient, bool isShown);

    Node* addGradient(float rotation);
    void prepareCellSlideInAnimation();
    void cellSlideInAnimation();
    void prepareExpandDownAnimation();
    void expandDownAnimation();
    void prepareFadeInAnimation();
    void fadeInAnimation();
    void fadeOutAnimation();
    void cascadeOpacityToRows();
    void runEnterAnimation(engine::Action* animation);

    EnterAnimationType enterAnimationType_ = EnterAnimationType::None;
    ExitAnimationType exitAnimationType_ = ExitAnimationType::None;
    RefPtr<Node> topGradient_;
    RefPtr<Node> bottomGradient_;
    WeakPtr<KRTTableViewDelegate> tableViewDelegate_;
    bool isEnterAnimationPrepared_ = false;
    bool isExitAnimationPrepared_ = false;
    bool isGradientValid_ = true;
};
