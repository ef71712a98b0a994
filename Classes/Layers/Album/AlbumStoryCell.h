#pragma once

#include "Layers/Album/ExpandTouchableSpriteWithID.h"
#include "Models/Album/AlbumStoryModel.h"
#include "engine/ui/TableViewCell.h"
#include "layouts/album/album.h"

class BaseLabel;

/// A special story on the book's page: its title and subtitle, a mark until it has been read, and a read button.
class AlbumStoryCell final : public engine::TableViewCell {
public:
    static constexpr Size kSize = layout::album::StoryRow::kSize;

    static AlbumStoryCell* create() { return engine::make<AlbumStoryCell>(); }

    bool init() override;
    /// The read button is dead outside the list's window, wherever the list is now.
    void limitTouchesTo(const engine::Node* table);

    void setStory(const AlbumStoryModel& story, bool isSeen);
    void setReadCallback(std::function<void()> read);
    void hideNew();

private:
    ExpandTouchableSpriteWithID* readButton_ = nullptr;
    BaseLabel* title_ = nullptr;
    BaseLabel* subTitle_ = nullptr;
};
