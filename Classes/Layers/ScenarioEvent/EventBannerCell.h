#pragma once

#include "Models/Banner/BannerModel.h"
#include "engine/ui/TableView.h"

/// One event of the event list: its period, its title and its banner, whose tap follows the banner's link.
class EventBannerCell final : public engine::TableViewCell {
public:
    static EventBannerCell* create(BannerModel* banner, const Rect& tableBounds) {
        return engine::makeWith<EventBannerCell>(&EventBannerCell::init, banner, tableBounds);
    }

    /// The plate and the words of the period of `start` to `end`, as seen at `now`.
    struct Period {
        std::string plate;
        std::string text;
    };
    static Period periodOf(int start, int end, int now);

private:
    bool init(BannerModel* banner, const Rect& tableBounds);
};
