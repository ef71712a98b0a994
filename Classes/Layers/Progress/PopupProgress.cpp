/*
 * Shows a character's progress chart in a popup, stacked from pictures whose file names are built
 * from the counters of the progress record. showFor finds the record, has its pictures decoded and
 * opens the popup from the callback. initWithCharacter then finds the record again by id, and
 * drawPage puts the pictures on the content layer. The same name helpers feed the decoding and the
 * drawing, so a change in one of them reaches both.
 */
#include "Layers/Progress/PopupProgress.h"

#include <algorithm>

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/FavorableStatusBar.h"
#include "Layers/Progress/ProgressCharaIconSelected.h"
#include "Layers/Shared/ProgressCurrentIcon.h"
#include "Models/ModelManager.h"
#include "Models/Progress/ProgressModelManager.h"
#include "Models/User/UserModel.h"
#include "ScreenKit/BaseLayerMain.h"
#include "ScreenKit/Navigator.h"
#include "UtilClasses/Print.h"
#include "layouts/shell/shell.h"

using engine::format;

namespace {

using Parts = layout::progress::Parts;

/// Also the z-orders.
enum Tag { kChart = 102, kItem = 103, kAnotherStory = 104, kIcon = 105, kArrow = 106, kGauge = 107 };

// The list is a local copy, so the record is held by a RefPtr to outlive it. Callers must allow
// for null, when no record has this id.
RefPtr<ProgressModel> findProgress(int characterId) {
    const RefList<ProgressModel> progresses = ModelManager::getInstance()->getProgressModelManager()->getProgresses();
    return RefPtr<ProgressModel>(findRecord(progresses, &ProgressModel::getCharacterId, characterId));
}

// The order is shared, B, A: counters of 3, 0 and 2 give progress_arrow_3_0_2.png.
std::string arrowOf(const ProgressModel& progress) {
    return format("progress/progress_arrow_%d_%d_%d.png", progress.getSharedRootNow(), progress.getBRootNow(),
                  progress.getARootNow());
}

// Each route takes the larger of its present and its furthest counter, so the chart keeps what was
// once reached: now 2 with max 5 gives 5. The arrow uses the present counters alone.
std::string chartOf(const ProgressModel& progress) {
    return format("progress/progress_%d_%d_%d.png", std::max(progress.getSharedRootNow(), progress.getSharedRootMax()),
                  std::max(progress.getBRootNow(), progress.getBRootMax()),
                  std::max(progress.getARootNow(), progress.getARootMax()));
}

std::string itemOf(int item) {
    return format("progress/progress_item_%d.png", item);
}

/// The chart and its marks, which take long to decode for their size.
std::vector<std::string> picturesOf(const ProgressModel& progress) {
    std::vector<std::string> pictures = {chartOf(progress)};
    // The same condition as in drawPage, which draws the arrow only then.
    if (progress.getIsInLove()) pictures.push_back(arrowOf(progress));
    for (const int item : progress.getItems()) pictures.push_back(itemOf(item));
    return pictures;
}

}  // namespace

void PopupProgress::showFor(int characterId, Navigator* opener) {
    // The chart and its marks are decoded on a worker thread first, and the popup opens once they are in, over the
    // screen that asked for it, if that is still on show and no other is on its way.
    static bool isOpening = false;
    // The flag is shared by all characters and navigators; a request made while another is
    // decoding is dropped, not queued.
    if (isOpening) return;
    const RefPtr<ProgressModel> progress = findProgress(characterId);
    // Held weakly, because the navigator or its screen may be gone by the time the pictures are
    // in.
    const WeakPtr<Navigator> scene = opener;
    const WeakPtr<BaseLayerMain> screen = opener ? opener->getCurrentMainLayer() : nullptr;
    // Set before the prefetch, so that the callback's reset comes after it even if the callback
    // runs at once.
    isOpening = true;
    BaseSprite::prefetch(progress ? picturesOf(*progress) : std::vector<std::string>{}, [scene, screen, characterId] {
        // Reset ahead of the checks, or a refused opening would block every later one.
        isOpening = false;
        if (!scene || !screen || scene->getCurrentMainLayer() != screen.get() || scene->isChanging()) return;
        if (auto* popup = engine::makeWith<PopupProgress>(&PopupProgress::initWithCharacter, characterId))
            popup->show();
    });
}

bool PopupProgress::initWithCharacter(int characterId) {
    if (!initWithJson(popups::progress::ProgressPopup::kPath)) return false;
    // Without a record the popup still opens, with its bare layout.
    if (const RefPtr<ProgressModel> progress = findProgress(characterId)) {
        drawPage(*progress);
    } else {
        LOG("Can't find ProgressModel of CharacterID:%d.", characterId);
    }
    return true;
}

void PopupProgress::drawPage(const ProgressModel& progress) {
    const int chapter = ModelManager::getInstance()->getUserModel()->getChapterSimple();
    put(ProgressCharaIconSelected::create(progress.getCharacterId(), chapter), kIcon, Parts::kIcon);

    if (progress.getIsInLove()) {
        auto* gauge = FavorableStatusBar::create();
        gauge->addQueenLabel();
        gauge->setIgnoreAnchorPointForPosition(false);
        put(gauge, kGauge, Parts::kGauge);
        // The arrow bobs about the chart's corner.
        const Vec2 corner = spotRect(Parts::kPath, Parts::kChart, {{}, getContentLayer()->getContentSize()}).origin;
        put(ProgressCurrentIcon::create(arrowOf(progress), corner), kArrow, Parts::kChart);
    }
    // The chart and its marks are pictures of one size, each with its mark in place.
    put(BaseSprite::create(chartOf(progress)), kChart, Parts::kChart);
    for (const int item : progress.getItems()) put(BaseSprite::create(itemOf(item)), kItem, Parts::kChart);
    if (progress.getIsAnotherStory())
        put(BaseSprite::create("progress/progress_on_another.png"), kAnotherStory, Parts::kChart);
}

// The tag doubles as the z-order, so the enum's values settle the stacking whatever the order of
// calls: the gauge (107) lies over the arrow (106) and the chart (102).
void PopupProgress::put(Node* node, int tag, int spot) {
    getContentLayer()->addChild(node, tag, tag);
    arrange(Parts::kPath, {{spot, node}});
}
