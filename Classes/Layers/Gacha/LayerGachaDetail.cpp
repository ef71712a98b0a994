/*
 * Builds the detail screen of one gacha on top of the shared draw screen, which supplies the
 * gacha, the play buttons and the points. The reward images turn by rarity through turner_, which
 * runs only while the screen is on show: the end of the arrival starts it and the end of the
 * departure stops it.
 */
#include "Layers/Gacha/LayerGachaDetail.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/Gacha/GachaRarities.h"
#include "Layers/Gacha/GachaRarityTurner.h"
#include "layouts/gacha/gacha.h"

#include "layouts/gacha/places.h"
namespace {

using Detail = layout::gacha::Detail;
constexpr float kFirstTurn = 3.0f;

}  // namespace

bool LayerGachaDetail::initWithArguments(VariantMap arguments, Navigator* scene) {
    if (!initDrawScreen(std::move(arguments), scene)) return false;
    const auto images = gacha_rarity::rewardImages(gacha());
    const std::string banner = gacha_rarity::bannerImage(gacha());
    Node* body = UIGenerator::create(Detail::kPath, withPlaceholders({images[0], images[1], images[2], banner}));
    // Without a body the screen still opens, but with neither play buttons nor points, and turner_
    // stays empty.
    if (!body) return true;
    const Vec2 middle{getContentRect().size.width / 2, getLayerSize().height / 2};
    body->setAnchorPoint(anchor::kMiddle);
    body->setPosition(middle);
    addChild(body);
    turner_ = GachaRarityTurner::attach(findByTag(body, Detail::kRareItems),
                                        {Detail::kRare, Detail::kRarePlus, Detail::kPremier},
                                        {Detail::kRareButton, Detail::kRarePlusButton, Detail::kPremierButton});
    onTap(body, Detail::kCollection, [this] {
        pushLayer(LayerType::GachaCollection, VariantMap{{"GachaID", gacha().getGachaID()}});
    });

    using Places = layout::gacha::DetailPlaces;
    const Rect screen{0, 0, getContentRect().size.width, getLayerSize().height};
    const Vec2 buttonsTop = spotRect(Places::kPath, Places::kPlayButtons, screen).origin;
    // The spot gives the top edge of the buttons, while the position passed on lies half their
    // height lower: with a top at 300 and a height of 100 that is 250.
    addPlayButtons(buttonsTop - Vec2(0, layout::gacha::PlayButtons::kSize.height / 2), true);
    if (Node* points = addPoints<layout::gacha::DetailPoints>())
        arrange(Places::kPath, {{Places::kPoints, points}}, screen);
    return true;
}

// The turner is held weakly, so it may be missing here if it was never attached or has gone with
// the body.
void LayerGachaDetail::didFinishTransitionLayerAnimation(bool incoming) {
    if (!turner_) return;
    incoming ? turner_->start(kFirstTurn) : turner_->stop();
}
