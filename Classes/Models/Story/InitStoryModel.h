#pragma once

#include "Models/Item/BaseItemModel.h"
#include "Models/Store/AnswerStore.h"

/// The items that the player was given for starting a new love.
class InitStoryModel final : public AnswerStore {
public:
    InitStoryModel();

    /// The item master's records for entries with "item_mst_id"; unknown ids are left out.
    static RefList<BaseItemModel> getItemFromTicket(const VariantList& entries);

    /// Each with the count that was given.
    PROPERTY(RefList<BaseItemModel>, Items);

private:
    void saveInitStory(const VariantMap& data);
};
