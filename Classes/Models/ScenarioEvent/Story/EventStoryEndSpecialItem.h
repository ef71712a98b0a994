#pragma once

#include "Models/Present/PresentModel.h"

/// A special item granted in an event's story, with the presents that make it up.
class EventStoryEndSpecialItem final : public Ref {
public:
    void setDataFromMap(const VariantMap& entry);

    PROPERTY(int, SpecialItemID, -1);
    PROPERTY(RefList<PresentModel>, PresentModelList);
};
