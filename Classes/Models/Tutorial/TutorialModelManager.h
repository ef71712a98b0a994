#pragma once

#include "Models/Tutorial/TutorialModel.h"
#include "UtilClasses/UserConfig.h"

/// The texts of the tutorial overlays.
class TutorialModelManager final : public Ref {
public:
    /// A new record. A type without a guide is logged, and gives a record without texts.
    TutorialModel* getModelByType(UserConfig::TutorialFirstAccessType type);

private:
    VariantMap master_;
};
