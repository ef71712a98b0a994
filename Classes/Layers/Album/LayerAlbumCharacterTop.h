#pragma once

#include "Layers/Album/LayerAlbumDelegate.h"
#include "ScreenKit/BaseLayerMain.h"

class KRTButton;
class LayerAlbumStill;
class LayerAlbumStory;

/// One character's album: a closed book, and the buttons that turn its pages of stills and of special stories.
/// The back button closes the pages one after the other, and then leaves.
class LayerAlbumCharacterTop final : public BaseLayerMain, public LayerAlbumDelegate {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::All;
    enum class Page { None = 0, Still = 1, Story = 2 };

    static LayerAlbumCharacterTop* createWithArguments(const VariantMap& arguments, Navigator* scene) {
        return engine::makeWith<LayerAlbumCharacterTop>(&LayerAlbumCharacterTop::initWithArguments, arguments, scene);
    }

    bool initWithArguments(VariantMap arguments, Navigator* scene);
    /// The large pictures that the book opened with these arguments shows as soon as it is built.
    static std::vector<std::string> picturesAtOpen(const VariantMap& arguments);

    void turnPageToStill();
    void turnPageToStory();
    void didPageTurnBack(LayerAlbumType type) override;
    /// Counts again what each button has unread.
    void updateBatch();

    void onPushTitleBarBackButton(Ref* sender) override;
    void transitionLayerAnimationWillStart(bool incoming) override;
    void didFinishTransitionLayer(bool incoming) override;

private:
    void changeTittle(bool cover);
    void showTitle();
    KRTButton* addButton(const char* image, std::function<void()> tap);
    void didTapClearInfoBtn();
    bool isAnyPageTurningBack() const;

    int characterId_ = 0;
    std::string name_;
    std::string title_;
    Page openedPage_ = Page::None;
    Page topPage_ = Page::None;
    LayerAlbumStill* stillPage_ = nullptr;
    LayerAlbumStory* storyPage_ = nullptr;
    KRTButton* stillButton_ = nullptr;
    KRTButton* storyButton_ = nullptr;
};
