#pragma once

#include <array>

#include "BaseClasses/KRTTableView.h"
#include "Layers/Album/AlbumPage.h"
#include "Models/Album/AlbumStoryModel.h"

class BaseLabel;
class TouchableSprite;

/// The book's page of one character's special stories, under a tab each for the main story, gacha and events, with
/// a button on each row that reads the story again.
class LayerAlbumStory final : public AlbumPage, public engine::TableViewDataSource, public KRTTableViewDelegate {
public:
    enum class Tab { Original = 0, Gacha = 1, Event = 2 };

    static LayerAlbumStory* createWithRect(const Rect& rect, int characterId, Navigator* scene) {
        return engine::makeWith<LayerAlbumStory>(&LayerAlbumStory::initWithRect, rect, characterId, scene);
    }

    /// Opens the page; its list comes once the sheet lies open.
    void pageTurn();
    /// Closes the page, unless it is turning.
    void pageTurnBack();
    /// Closes it at once: the back button, while the still page lies over or under it.
    void turnBackFromBackBtn();
    /// The still page above this one has begun to turn back.
    void displayTableViewAfterTurnningAnimation();

    int numberOfCellsInTableView(engine::TableView* table) override;
    Size cellSizeForTable(engine::TableView*) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
    void didFinishTableViewExitAnimation(KRTTableView* table) override;

private:
    bool initWithRect(const Rect& rect, int characterId, Navigator* scene);
    void genTableView();
    void didTapTab(Tab tab);
    void setBtnColor();
    void didTapStillBtn();
    void shownAlbumStory(int storyId);
    void flashBack(AlbumStoryModel::AlbumResourceType resourceType, int chapterId, int ticketId);
    void closePage(float wait, bool fadesTable);
    void reloadWithEnterAnimation();

    std::array<RefList<AlbumStoryModel>, 3> lists_;
    std::array<TouchableSprite*, 3> tabs_{};
    BaseLabel* emptyLabel_ = nullptr;
    KRTTableView* tableView_ = nullptr;
    /// Where the list lies on the open sheet.
    Rect listRect_;
    Tab tab_ = Tab::Original;
    /// While set, the end of the list's exit does not bring it back.
    bool isClosing_ = false;
};
