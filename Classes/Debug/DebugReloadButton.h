#pragma once

#include "UtilClasses/Prelude.h"

class KRTButton;

/// The small heart in the lower right corner of a particle bench, which shows the next preview.
KRTButton* makeDebugReloadButton(Size layerSize, std::function<void()> tap);
