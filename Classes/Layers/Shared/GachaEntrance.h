#pragma once

class StackControls;

/// Leaves for the gacha: its tutorial until that is over, else the gachas not yet seen, else the gacha screen.
void transitionToGacha(StackControls& stack);
