#pragma once

#include "BaseClasses/CustomPageView.h"
#include "Layers/Album/AlbumPage.h"
#include "Models/Album/StillModel.h"

class ExpandTouchableSprite;
class TouchableSprite;

/// The book's page of one character's stills, eight to a page, under a tab for the story's and one for events'.
class LayerAlbumStill final : public AlbumPage {
public:
    enum class Mode { Original = 0, Event = 1 };

    static LayerAlbumStill* createWithRect(const Rect& rect, int characterId, Navigator* scene) {
        return engine::makeWith<LayerAlbumStill>(&LayerAlbumStill::initWithRect, rect, characterId, scene);
    }

    /// Opens the page, and counts its stills as seen once it lies open.
    void pageTurn();
    void pageTurnBack();

    CustomPageView* getEventStillPageView() const { return eventPageView_.get(); }
    void setEventStillPageView(CustomPageView* view) { eventPageView_ = view; }
    CustomPageView* getOriginalStillPageView() const { return originalPageView_.get(); }
    void setOriginalStillPageView(CustomPageView* view) { originalPageView_ = view; }

    void update(float seconds) override;

private:
    bool initWithRect(const Rect& rect, int characterId, Navigator* scene);
    /// Builds the grid of a tab, from the stills taken when the page was made.
    CustomPageView* genPageView(bool eventMode);
    void showPageView(bool eventMode);
    void updateStill();
    void shownStill();
    void switchTab(Mode mode);

    void didTapStillSprite(engine::Node* sender);
    void didTapStoryBtn();

    RefList<StillModel> stills_;
    /// The stills of the grid on show, each with its thumbnail.
    std::vector<std::pair<RefPtr<StillModel>, ExpandTouchableSprite*>> shownStills_;
    Node* stillFrame_ = nullptr;
    TouchableSprite* originalTab_ = nullptr;
    TouchableSprite* eventTab_ = nullptr;
    RefPtr<CustomPageView> eventPageView_;
    RefPtr<CustomPageView> originalPageView_;
    Mode mode_ = Mode::Original;
    bool showsFace_ = true;
};
