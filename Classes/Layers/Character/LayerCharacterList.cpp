#include "Layers/Character/LayerCharacterList.h"

#include <algorithm>
#include <iterator>

#include "BaseClasses/Arrangement.h"
#include "Layers/Character/CharacterUnit.h"
#include "Layers/Character/LayerCharacterDetails.h"
#include "Layers/Shared/TutorialBaseLayer.h"
#include "Models/Character/CharacterDataManager.h"
#include "Models/ModelManager.h"
#include "engine/ui/ScrollView.h"
#include "layouts/chara/chara.h"

namespace {

using Background = layout::chara::ListBackground;
using Places = layout::chara::ListPlaces;
constexpr char kDressInTurn[] = "dressInTurn";

/// Where the unit `index` stands on a strip of that size: the first two where the layout puts them, each next one as
/// far on as the second from the first, and every other one as high as the first.
Vec2 unitPlace(int index, const Size& strip) {
    const Vec2 first = spotRect(Places::kPath, Places::kFirstUnit, {{}, strip}).origin;
    const Vec2 second = spotRect(Places::kPath, Places::kSecondUnit, {{}, strip}).origin;
    return {first.x + (second.x - first.x) * static_cast<float>(index), index % 2 == 0 ? first.y : second.y};
}

/// How far the strip of that width is scrolled at first: its middle where the layout says.
float firstOffset(float stripWidth) {
    return spotRect(Places::kPath, Places::kStripMiddle, {}).minX() - stripWidth / 2;
}

}  // namespace

LayerCharacterList::LayerCharacterList()
    : CharacterScreen(UserConfig::TutorialFirstAccessType::CharacterList, layout::chara::GuidePlaces::kBalloon) {}

bool LayerCharacterList::initWithParentScene(Navigator* scene) {
    if (!BaseLayerMain::initWithParentScene(scene)) return false;
    setCommonLayerConfig(kCommonFrame);
    setColor(engine::color::kWhite);

    addLayoutIn(this, Background::kPath, {{}, getLayerSize()});
    drawCharacterScrollView();
    return true;
}

std::vector<std::string> LayerCharacterList::picturesAtOpen() {
    // Its background and the units' frames come with the screen's own list (`screen=CharacterList`).
    std::vector<std::string> pictures;
    // Along the strip, whatever its height.
    const Size strip = spotRect(Places::kPath, Places::kStrip, {}).size;
    int index = 0;
    for (const auto& model :
         ModelManager::getInstance()->getCharacterDataManager()->getCharacterListAfterAdjustment()) {
        if (!model) continue;
        if (CharacterUnit::isNear(unitPlace(index++, strip).x + firstOffset(strip.width)))
            std::ranges::copy(CharacterUnit::picturePathsOf(*model), std::back_inserter(pictures));
    }
    // The first visit's guide arrives with the screen.
    std::ranges::move(TutorialBaseLayer::picturesOfDueGuide(UserConfig::TutorialFirstAccessType::CharacterList),
                      std::back_inserter(pictures));
    return pictures;
}

void LayerCharacterList::didFinishTransitionLayerAnimation(bool incoming) {
    if (incoming && getLayersStackCount() > 1) showTitleBarBackButton(true);
}

void LayerCharacterList::drawCharacterScrollView() {
    const Rect view = spotRect(Places::kPath, Places::kView, getContentRect());
    auto* strip = engine::Layer::create();
    strip->setContentSize(spotRect(Places::kPath, Places::kStrip, getContentRect()).size);
    std::vector<CharacterUnit*> units;
    std::vector<std::string> pictures;
    for (const auto& model :
         ModelManager::getInstance()->getCharacterDataManager()->getCharacterListAfterAdjustment()) {
        auto* unit = CharacterUnit::createWithModel(model);
        if (!unit) continue;
        const int count = static_cast<int>(units.size());
        unit->setPosition(unitPlace(count, strip->getContentSize()));
        unit->setTouchEndCallback([this, unit](Node*) { onCharacterClickEnd(unit); });
        strip->addChild(unit);
        units.push_back(unit);
        std::ranges::copy(unit->getPicturePaths(), std::back_inserter(pictures));
    }
    const auto count = static_cast<float>(units.size());
    // The right arrow takes the strip this far, whatever the container allows.
    const auto reach = [](int tag) { return spotRect(Places::kPath, tag, {}).size.width; };
    const float scrollWidth = reach(Places::kUnitReach) * count - reach(Places::kReachEnd);

    scrollView_ = engine::ScrollView::create(view.size, strip);
    scrollView_->setIgnoreAnchorPointForPosition(false);
    scrollView_->setAnchorPoint(anchor::kLeft);
    scrollView_->setPosition(view.minX(), view.midY());
    scrollView_->setDirection(engine::ScrollView::Direction::Horizontal);
    scrollView_->setContentOffset({firstOffset(strip->getContentSize().width), 0});
    addChild(scrollView_);
    arrows_.add(this, scrollView_, scrollWidth);
    // The units that show take their pictures now, the others once theirs are decoded on a worker thread, or when
    // they come near before that.
    for (CharacterUnit* unit : units) unit->dressIfNear();
    // The units are the screen's, and `done` runs only while the screen is there.
    prefetchPictures(pictures, [this, units, pictures] { dressInTurn(units, pictures); });
}

void LayerCharacterList::dressInTurn(std::vector<CharacterUnit*> units, const std::vector<std::string>& pictures) {
    std::erase_if(units, [](const CharacterUnit* unit) { return unit->isDressed(); });
    if (units.empty()) return;
    // One a frame, so that no frame makes the sparkles of every unit out of sight; a unit that comes near before its
    // turn dresses itself. Their pictures are held meanwhile, so that the end of the change does not let them go.
    schedule(
        kDressInTurn, 0,
        [this, units = std::move(units), held = BaseSprite::cached(pictures), next = std::size_t{0}](float) mutable {
            while (next < units.size() && units[next]->isDressed()) ++next;
            if (next < units.size()) units[next++]->dress();
            if (next == units.size()) unschedule(kDressInTurn);
        });
}

void LayerCharacterList::onCharacterClickEnd(CharacterUnit* unit) {
    if (scrollView_->isTouchMoved()) return;
    selectedIdx = unit->getTag();
    // Decoded on a worker thread while the unit answers the tap, so that the details are built without decoding it.
    prefetchPictures({LayerCharacterDetails::getPicturePath(selectedIdx)});
    scheduleOnce("runReplaceLayer", unit->getExpandDuration() + unit->getShrinkDuration(),
                 [this](float) { runReplaceLayer(); });
}

void LayerCharacterList::runReplaceLayer() {
    pushLayer(LayerType::CharacterDetails, true, TransitionAnimationType::Grow);
}
