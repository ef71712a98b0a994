#pragma once

#include "Models/Gacha/EventGachaModel.h"
#include "ScreenKit/BaseLayerMain.h"

class CustomPageView;

/// What an event gacha can give: its count bonuses, then its pieces by type, each a row of thumbnails three to a page
/// in a scrolling frame, with a mark on those won. A thumbnail opens the detail of its prize. Below the list is the
/// way to the album, where stories won are read, and under the frame the way back to the gacha.
///
/// Arguments: "GachaID".
class LayerEventGachaRareItemList final : public BaseLayerMain {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::NavigationOnly;
    static LayerEventGachaRareItemList* createWithArguments(VariantMap arguments, Navigator* scene) {
        return engine::makeWith<LayerEventGachaRareItemList>(&LayerEventGachaRareItemList::initWithArguments,
                                                             std::move(arguments), scene);
    }
    bool initWithArguments(VariantMap arguments, Navigator* scene);

    EventGachaModel* getEventGachaModel() const { return gacha_; }
    void setEventGachaModel(EventGachaModel* gacha) { gacha_ = gacha; }

private:
    Node* makeListContent(float width);
    /// A frame of thumbnails at `y` with its label above; returns where the next one starts.
    float addSection(Node* content, float y, const std::string& frame, const std::string& label, Node* pages);
    CustomPageView* createPageViewByGachaFrequencyBonusModels(const RefList<GachaFrequencyBonusModel>& bonuses);
    CustomPageView* createPageViewByGachaPanelModels(const RefList<GachaPanelModel>& panels);
    /// The thumbnails three to a page; `add` makes the one at an index, which it tells whether it is won.
    CustomPageView* createPageView(std::size_t count, const std::function<Node*(std::size_t)>& make);
    Node* makeThumbnail(const std::string& image, bool isWon, std::function<void()> action);

    void didTapRareItemBtn(const GachaPanelModel& panel);
    void didTapFrequenctBonusBtn(const GachaFrequencyBonusModel& bonus);
    /// The detail of a prize: its present and its story, either of which may be missing.
    void showDetail(const std::string& label, const PresentModel* present, const std::string& storyImage);

    RefPtr<EventGachaModel> gacha_;
    /// Where the list's rows can be seen, in the screen's coordinates; its buttons work only there.
    Rect visibleRect_;
};
