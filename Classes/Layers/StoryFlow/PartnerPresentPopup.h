#pragma once

#include "Models/Item/BaseItemModel.h"
#include "UtilClasses/Prelude.h"

class ColumnPopup;

/// The popup of presents from the partner: the present box opening on them under a caption that names them. What
/// hangs under the box (a narrator, the OK button) is the opener's.
class PartnerPresentPopup {
public:
    /// The presents' items; presents that the master lacks are left out.
    static RefList<BaseItemModel> itemsOf(const std::vector<int>& presentIds);

    /// For one present. `extraHeight` is what the opener hangs under it beyond the OK button.
    static ColumnPopup* openForOne(const RefList<BaseItemModel>& items, int extraHeight = 0);
    /// For several, named a line each.
    static ColumnPopup* openForMany(const RefList<BaseItemModel>& items);

private:
    static ColumnPopup* open(int extraHeight, const RefList<BaseItemModel>& items, const std::string& names,
                             float boxGap);
};
