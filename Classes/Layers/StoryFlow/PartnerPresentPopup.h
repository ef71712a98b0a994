#pragma once

#include "Models/Item/BaseItemModel.h"
#include "UtilClasses/Prelude.h"

class ColumnPopup;

/// The popup of presents from the partner: the present box opening on them under a caption that names them. What
/// hangs under the box's hint (the narrator, the OK button) is the opener's.
class PartnerPresentPopup {
public:
    /// The presents' items; presents that the master lacks are left out.
    static RefList<BaseItemModel> itemsOf(const std::vector<int>& presentIds);

    /// For one present.
    static ColumnPopup* openForOne(const RefList<BaseItemModel>& items);
    /// For one present, with room for the narrator that the opener hangs at `layout::story_flow::PresentNarrated`'s
    /// `kNarrator`, above the OK button.
    static ColumnPopup* openNarrated(const RefList<BaseItemModel>& items);
    /// For several, named a line each.
    static ColumnPopup* openForMany(const RefList<BaseItemModel>& items);
};
