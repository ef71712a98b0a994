#include "Layers/Gacha/LayerGachaDetail.h"

#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/Gacha/GachaRarities.h"
#include "engine/actions/Actions.h"
#include "layouts/gacha/gacha.h"

namespace {

namespace act = engine::act;
using Detail = layout::gacha::Detail;
constexpr char kRotation[] = "rotation";
constexpr float kFade = 0.3f, kFirstTurn = 3.0f, kNextTurn = 5.0f;
constexpr std::array<int, 3> kImages = {Detail::kRare, Detail::kRarePlus, Detail::kPremier};
constexpr std::array<int, 3> kButtons = {Detail::kRareButton, Detail::kRarePlusButton, Detail::kPremierButton};

}  // namespace

bool LayerGachaDetail::initWithArguments(VariantMap arguments, SceneMain* scene) {
    if (!initDrawScreen(std::move(arguments), scene)) return false;
    const auto images = gacha_rarity::rewardImages(gacha());
    Node* body = UIGenerator::create(Detail::kPath, withPlaceholders({images[0], images[1], images[2]}));
    if (!body) return true;
    const Vec2 middle{getContentRect().size.width / 2, getLayerSize().height / 2};
    body->setAnchorPoint(anchor::kMiddle);
    body->setPosition(middle);
    addChild(body);
    panel_ = findByTag(body, Detail::kRareItems);
    for (std::size_t i = 0; i < kImages.size(); ++i) {
        if (Node* image = findByTag(panel_, kImages[i])) image->setOpacity(i == 0 ? 255 : 0);
        onTap(panel_, kButtons[i], [this, i] { onPushGachaRareButton(gacha_rarity::kAll[i]); });
    }
    onTap(body, Detail::kCollection, [this] {
        pushLayer(LayerType::GachaCollection, VariantMap{{"GachaID", gacha().getGachaID()}});
    });

    addPlayButtons(middle + Vec2(0, 410 - layout::gacha::PlayButtons::kSize.height / 2), true);
    if (Node* points = addPoints<layout::gacha::DetailPoints>()) {
        points->setAnchorPoint(anchor::kTopRight);
        points->setPosition(getContentRect().size.width - 15, middle.y - 245);
    }
    return true;
}

void LayerGachaDetail::didFinishTransitionLayerAnimation(bool incoming) {
    if (!incoming) return unschedule(kRotation);
    for (const GachaRareItemRarity rarity : gacha_rarity::kAll) {
        if (Node* image = getGachaRareItemImageByRarity(rarity)) image->setOpacity(rarity == shown_ ? 255 : 0);
    }
    scheduleOnce(kRotation, kFirstTurn, [this](float) { autoChangeGachaRareItemImage(); });
}

engine::Node* LayerGachaDetail::getGachaRareItemImageByRarity(GachaRareItemRarity rarity) const {
    const int index = gacha_rarity::indexOf(rarity);
    return index < 0 || !panel_ ? nullptr : findByTag(panel_, kImages[index]);
}

bool LayerGachaDetail::isChanging() const {
    return std::ranges::any_of(gacha_rarity::kAll, [this](GachaRareItemRarity rarity) {
        const Node* image = getGachaRareItemImageByRarity(rarity);
        return image && image->getNumberOfRunningActions() > 0;
    });
}

void LayerGachaDetail::autoChangeGachaRareItemImage() {
    changeGachaRareItemImage(gacha_rarity::next(shown_));
}

void LayerGachaDetail::onPushGachaRareButton(GachaRareItemRarity rarity) {
    if (isChanging() || rarity == shown_) return;
    unschedule(kRotation);
    changeGachaRareItemImage(rarity);
}

void LayerGachaDetail::changeGachaRareItemImage(GachaRareItemRarity target) {
    Node* leaving = getGachaRareItemImageByRarity(shown_);
    Node* coming = getGachaRareItemImageByRarity(target);
    if (!leaving || !coming) return;
    const auto arrived = [this, target] {
        shown_ = target;
        scheduleOnce(kRotation, kNextTurn, [this](float) { autoChangeGachaRareItemImage(); });
    };
    const auto turn = [this, target, coming, arrived] {
        for (std::size_t i = 0; i < kButtons.size(); ++i) {
            const GachaRareItemRarity rarity = gacha_rarity::kAll[i];
            setPicture(panel_, kButtons[i], gacha_rarity::buttonImage(rarity, rarity == target));
        }
        coming->runAction(act::sequence({act::fadeIn(kFade), act::call(arrived)}));
    };
    leaving->runAction(act::sequence({act::fadeOut(kFade), act::call(turn)}));
}
