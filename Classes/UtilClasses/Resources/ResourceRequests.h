#pragma once

#include "UtilClasses/Prelude.h"

/// The request that names the resources, spelt here once; its answer says which archives are current for the
/// device's tier of pictures, and whether the tutorial is over.
namespace requests {

/// "top" for the tier of pictures that this device shows.
Variant top();

}  // namespace requests
