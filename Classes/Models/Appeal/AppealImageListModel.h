#pragma once

#include "Models/Appeal/AppealImageModel.h"

/// The pictures of an appeal for one place on a screen: those that were in their period when this was made.
class AppealImageListModel final : public Ref {
public:
    /// Null outside the list.
    AppealImageModel* getAppealImageModelByIndex(int index) const;

    void setDataFromMap(const VariantMap& entry);

    PROPERTY(int, AppealID);
    PROPERTY(int, PositionID);
    PROPERTY(int, ViewType);
    PROPERTY(int, GroupID);
    PROPERTY(RefList<AppealImageModel>, AppealImageModelList);
};
