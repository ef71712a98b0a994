#include "ScreenKit/Navigator.h"

#include "engine/scene/Director.h"

Navigator* Navigator::current() {
    return dynamic_cast<Navigator*>(engine::Director::getInstance()->getRunningScene());
}
