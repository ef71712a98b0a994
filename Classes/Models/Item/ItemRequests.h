#pragma once

#include "UtilClasses/Prelude.h"

/// What a purchase is paid with: the "buy_type" of "buyItem".
enum class PayWith { Points = 1, Coins = 2 };

/// The requests that buy items, spelt here once; `ItemModelManager` reads their answers.
namespace requests {

/// `count` of the shop's item `shopItemId`.
Variant buyItem(PayWith payment, int shopItemId, int count);

}  // namespace requests
