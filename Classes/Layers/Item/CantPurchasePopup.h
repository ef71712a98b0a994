#pragma once

/// The notice that the player has too few jewels.
class CantPurchasePopup {
public:
    static void show();
};
