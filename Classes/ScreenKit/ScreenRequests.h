#pragma once

#include "ScreenKit/LayerType.h"
#include "UtilClasses/Prelude.h"

/// The batches that the shell sends on the screens' behalf; what each screen asks for is in its row of the
/// `ScreenFactory`.
class ScreenRequests {
public:
    /// The "top" entry, which tells whether the tutorial is over and which resources are current.
    static Variant top();
    /// What must be stored before the first screen after the splash.
    static VariantList startUp();
    /// The badges and notices that are kept fresh while the player plays.
    static VariantList backgroundRefresh();

    // The entries that the batches above and the screens' rows are made of.

    /// An action that carries no data, named in `UtilClasses/Network/Actions.h`.
    static Variant get(const char* action);
    /// Appends the actions for the first scenario event that is open now, if there is one.
    static VariantList withOpenEvent(VariantList requests, std::initializer_list<const char*> actions);
};
