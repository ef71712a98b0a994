#pragma once

#include "UtilClasses/Prelude.h"

/// The draws, spelt here once; `GachaDataManager` reads their answers.
namespace requests {

/// `count` draws from the heart gacha `gachaId`.
Variant drawGacha(int gachaId, int count);
/// `count` draws from the event gacha `gachaId`.
Variant drawEventGacha(int gachaId, int count);

}  // namespace requests
