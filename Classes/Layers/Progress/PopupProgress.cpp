#include "Layers/Progress/PopupProgress.h"

#include "BaseClasses/FavorableStatusBar.h"
#include "Layers/Progress/ProgressCharaIconSelected.h"
#include "Layers/Progress/ProgressCurrentIcon.h"
#include "Models/ModelManager.h"
#include "Models/Progress/ProgressModelManager.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/Print.h"
#include "layouts/shell/shell.h"

using engine::format;

namespace {

/// Also the z-orders.
enum Tag { kChart = 102, kItem = 103, kAnotherStory = 104, kIcon = 105, kArrow = 106, kGauge = 107 };
/// The chart and its marks are pictures of one size, each with its mark in place.
constexpr Vec2 kChartOrigin{0, -72};

}  // namespace

void PopupProgress::showFor(int characterId) {
    if (auto* popup = engine::makeWith<PopupProgress>(&PopupProgress::initWithCharacter, characterId)) popup->show();
}

bool PopupProgress::initWithCharacter(int characterId) {
    if (!initWithJson(popups::progress::ProgressPopup::kPath)) return false;
    const RefList<ProgressModel> progresses = ModelManager::getInstance()->getProgressModelManager()->getProgresses();
    if (const ProgressModel* progress = findRecord(progresses, &ProgressModel::getCharacterId, characterId)) {
        drawPage(*progress);
    } else {
        LOG("Can't find ProgressModel of CharacterID:%d.", characterId);
    }
    return true;
}

void PopupProgress::drawPage(const ProgressModel& progress) {
    const int chapter = ModelManager::getInstance()->getUserModel()->getChapterSimple();
    put(ProgressCharaIconSelected::create(progress.getCharacterId(), chapter), kIcon, {32, 708});

    const int shared = progress.getSharedRootNow(), routeA = progress.getARootNow(), routeB = progress.getBRootNow();
    if (progress.getIsInLove()) {
        auto* gauge = FavorableStatusBar::create();
        gauge->addQueenLabel();
        gauge->setScale(0.8f);
        gauge->setIgnoreAnchorPointForPosition(false);
        put(gauge, kGauge, {132, 710});
        put(ProgressCurrentIcon::create(format("progress/progress_arrow_%d_%d_%d.png", shared, routeB, routeA),
                                        kChartOrigin),
            kArrow, kChartOrigin);
    }

    const std::string chart =
        format("progress/progress_%d_%d_%d.png", std::max(shared, progress.getSharedRootMax()),
               std::max(routeB, progress.getBRootMax()), std::max(routeA, progress.getARootMax()));
    put(BaseSprite::create(chart), kChart, kChartOrigin);
    for (const int item : progress.getItems())
        put(BaseSprite::create(format("progress/progress_item_%d.png", item)), kItem, kChartOrigin);
    if (progress.getIsAnotherStory())
        put(BaseSprite::create("progress/progress_on_another.png"), kAnotherStory, kChartOrigin);
}

void PopupProgress::put(Node* node, int tag, Vec2 position) {
    node->setAnchorPoint(anchor::kBottomLeft);
    node->setPosition(position);
    getContentLayer()->addChild(node, tag, tag);
}
