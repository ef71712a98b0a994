#pragma once

#include "Models/Gacha/GachaModel.h"
#include "Models/Item/UseItemPopupDelegate.h"
#include "ScreenKit/BaseLayerMain.h"

/// What the detail and result screens of a heart gacha share: the gacha, its play buttons, the player's gacha points
/// with the button that buys more, and the draw, which leads to the production.
class GachaDrawScreen : public BaseLayerMain, public UseItemPopupDelegate {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::TitleAndNavigation;
    /// The kind of draw that the production shows.
    enum class GachaProductionType { Single = 0, Multi = 1, Event = 2 };

    void didUseItem(ItemLv, ItemLv2) override { refreshPoints(); }

    /// The draw and the refreshes of what it changes, as one batch.
    static VariantList playBatch(int gachaId, int playCount);

protected:
    /// The frame, the background and the gacha of the "GachaID" argument.
    bool initDrawScreen(VariantMap arguments, Navigator* scene);
    /// The play buttons, with their middle at `middle`. Without `allowsFree`, the free draw shows as one draw.
    void addPlayButtons(Vec2 middle, bool allowsFree);
    /// The plate of gacha points, a layout with `kPoints` and `kPlus` parts, which the caller places.
    template <class Plate>
    Node* addPoints() {
        return addPoints(Plate::kPath, Plate::kPoints, Plate::kPlus);
    }
    bool isPartners() const;
    GachaModel& gacha() const { return *gacha_; }
    void setTitleWithGachaModel() { setTitleBar(gacha_->getGachaName()); }

private:
    Node* addPoints(const char* path, int pointsTag, int plusTag);
    void onPushGachaButton(GachaProductionType type);
    void playGacha(int playCount, GachaProductionType type);
    /// After an item has been used: the points and, on the partner's gacha, what the multi draw buys with them.
    void refreshPoints();
    void updateMultiButton();

    RefPtr<GachaModel> gacha_;
    WeakPtr<Node> playButtons_;
    WeakPtr<Node> points_;
    int pointsTag_ = 0;
    int multiCount_ = 0;
    /// A draw is on its way: the buttons take no second one.
    bool isDrawing_ = false;
};
