#pragma once

// What the popups of buying and using items share.

#include <optional>

#include "BaseClasses/Popup.h"
#include "Models/Item/BaseItemModel.h"
#include "Models/Stores.h"

class NumberInput;
class NumberInputDelegate;
class UserModel;

namespace item_popup {

using stores::user;
/// The scenario event that is running, if any.
std::optional<int> currentEventId();

/// Builds a layout on a node of its own that fills the popup's content area.
engine::Node* addLayout(Popup* popup, const std::string& path, VariantList placeholders = {});
engine::Node* addIcon(engine::Node* parent, const BaseItemModel* item, Vec2 position);
/// A picker that counts from 1, as wide as `spot` and with its lower left corner at the spot's.
NumberInput* addPicker(engine::Node* parent, const Rect& spot, int max, int initial, NumberInputDelegate* delegate);
/// Where a layout's spot stands in its parent.
Rect spotOf(const std::string& path, int tag);
/// A spot's place in its parent, or its lower left corner where it has that anchor.
Vec2 spotIn(const std::string& path, int tag);
/// Gives a nine-patch button the look of a chosen or an unchosen tab.
void setChosen(engine::Node* root, int tag, bool isChosen);

/// How far the player is from the pending elegance gate, or from the announced letter. Empty when nothing is lacking.
std::string eleganceHint();
std::string letterHint();

}  // namespace item_popup
