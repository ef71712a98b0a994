#pragma once

#include "Models/Appeal/AppealImageListModel.h"

/// The promotional pictures of gates, endings and events. Each query reads the appeal's file and makes new records.
class AppealImageModelManager final : public Ref {
public:
    /// Null when there is none.
    AppealImageListModel* getAppealImageListModelByID(int appealId, int positionId, int groupId) const;
    RefList<AppealImageListModel> getAppealImageListModelVectorByGroupID(int appealId, int groupId) const;
};
