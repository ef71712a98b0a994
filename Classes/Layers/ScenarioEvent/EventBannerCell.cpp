/*
 * Builds one row of the event list. init asks periodOf for the plate and words that fit the
 * server's time, feeds them with the title into the layout, and centres the banner in its holder.
 */
#include "Layers/ScenarioEvent/EventBannerCell.h"

#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/Banner/LayerBanner.h"
#include "Models/User/ServerTime.h"
#include "UtilClasses/CommonUtility.h"
#include "layouts/event/event.h"

namespace {
using Layout = layout::scenario_event::EventBannerCell;
constexpr float kBannerScale = 1;
}  // namespace

// An end of 0 or less means that the event has no end. With start 100 and end 200, now 150 gives
// the running plate and the end date, 250 the same words on the ended plate, and 50 falls through
// to the last line, which shows the start date instead.
EventBannerCell::Period EventBannerCell::periodOf(int start, int end, int now) {
    const auto date = [](int time) {
        return CommonUtility::getDateFromTimestamp(time, CommonUtility::DateFormat::MonthDayTime);
    };
    if (start <= now && end <= 0) return {"event/event_background_2_1.png", "開催中"};
    if (CommonUtility::isAvailable(now, start, end)) return {"event/event_background_2_1.png", date(end) + "まで"};
    if (end > 0 && end <= now) return {"event/event_background_1_1.png", date(end) + "まで"};
    return {"event/event_background_3_1.png", date(start) + "〜"};
}

bool EventBannerCell::init(BannerModel* banner, const Rect& tableBounds) {
    if (!TableViewCell::init()) return false;
    // The row is as wide as its table, but its height is the layout's.
    setContentSize({tableBounds.size.width, Layout::kSize.height});
    const Period period = periodOf(banner->getStart(), banner->getEnd(), serverTime());
    auto* layout =
        UIGenerator::create(Layout::kPath, withPlaceholders({period.plate, period.text, banner->getTitle()}));
    if (!layout) return false;
    place(this, layout, getContentSize().center());
    if (engine::Node* holder = findByTag(layout, Layout::kBanner)) {
        place(holder, LayerBanner::createWithBannerModel(banner, kBannerScale), holder->getContentSize().center());
    }
    return true;
}
