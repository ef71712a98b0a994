#pragma once

#include "UtilClasses/Prelude.h"
#include "engine/scene/Layer.h"

/// The guide of My Page: a character standing at the right of its balloon. It is placed by its middle.
class NavigationCharacter : public engine::Layer {
public:
    static NavigationCharacter* createWithSerif(const std::string& serif, int characterId);

    bool initWithSerif(const std::string& serif, int characterId);
};
