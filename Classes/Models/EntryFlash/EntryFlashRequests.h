#pragma once

#include "UtilClasses/Prelude.h"

class EntryFlashModel;

/// The requests of the notices shown on entering, spelt here once; `EntryFlashModelManager` reads their answers.
namespace requests {

/// Marks the notice as read and asks for those that are left.
VariantList readEntryFlash(const EntryFlashModel& flash);

}  // namespace requests
