/*
 * Stacks a popup's parts downwards from a running edge, bottom_, measured in points with y growing
 * upwards. open() sets the edge under the title, and each hanging call places its part a gap below
 * the edge and then lowers the edge to the part's foot. The order of the calls is therefore the
 * order on the screen. Gaps come from the caller or from the layouts added so far.
 */
#include "Layers/StoryFlow/ColumnPopup.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/NarratorSprite.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "Models/Character/CharacterModel.h"
#include "UtilClasses/Print.h"
#include "layouts/story_flow/story_flow.h"

using Spots = layout::story_flow::ColumnSpots;

ColumnPopup* ColumnPopup::open(int height, const std::string& title, const char* path, VariantList placeholders) {
    auto* popup = engine::makeWith<ColumnPopup>(&ColumnPopup::initByTemplate, height, title, kStandardWidth);
    popup->hideCloseButton();
    popup->addLayout(path, std::move(placeholders));
    popup->bottom_ = spotRect(Spots::kPath, Spots::kTop, {{}, Size(kStandardWidth, height)}).origin.y;
    popup->show();
    return popup;
}

// The path is remembered so that gapOf() can look up the gaps of this layout's parts too.
void ColumnPopup::addLayout(const char* path, VariantList placeholders) {
    addByJSON(path, withPlaceholders(std::move(placeholders)));
    paths_.emplace_back(path);
}

// Layouts are searched in the order they were added, so the first one that gives the tag a gap
// wins. A tag without one is logged and hangs with no space.
float ColumnPopup::gapOf(int tag) const {
    for (const std::string& path : paths_) {
        if (const std::optional<float> gap = partNumber(path, tag, "gap")) return *gap;
    }
    Print::error("%s: tag %d hangs by no gap", paths_.empty() ? "" : paths_.front().c_str(), tag);
    return 0;
}

ColumnPopup* ColumnPopup::hangRow(std::initializer_list<int> tags) {
    return hangRow(tags, gapOf(*tags.begin()));
}

ColumnPopup* ColumnPopup::hangAt(int tag, Node* node) {
    if (!findByTag(this, tag)) Print::error("%s: no spot %d to hang a part at", paths_.front().c_str(), tag);
    putInPlace(this, tag, node);
    return hang(tag);
}

ColumnPopup* ColumnPopup::hangRow(std::initializer_list<int> tags, float gap) {
    const float top = bottom_ - gap;
    for (const int tag : tags) {
        Node* part = findByTag(this, tag);
        if (!part) continue;
        // Shifts the part so that its top meets `top`, whatever its anchor. With the edge at 500
        // and a gap of 20, top is 480; a part at y 250 whose box ends at 300 moves to 430.
        part->setPositionY(part->getPositionY() + top - part->getBoundingBox().maxY());
        // The lowest foot in the row counts: parts 100 and 60 high under a top of 480 leave the
        // edge at 380. Absent parts are skipped, and a row with none present leaves the edge
        // alone, its gap unused.
        bottom_ = std::min(bottom_, part->getBoundingBox().minY());
    }
    return this;
}

ColumnPopup* ColumnPopup::hang(Node* node, float gap) {
    node->setIgnoreAnchorPointForPosition(false);
    node->setAnchorPoint(anchor::kTop);
    node->setPosition(getContentLayer()->getContentSize().width / 2, bottom_ - gap);
    addPart(node);
    bottom_ = node->getBoundingBox().minY();
    return this;
}

ColumnPopup* ColumnPopup::hangNarrator(const std::string& serif, int characterId, float gap) {
    // Its panel hangs from the narrator's origin, a little to the right.
    auto* narrator = NarratorSprite::createWithSerif(serif, characterId);
    const Rect foot{0, bottom_ - gap, getContentLayer()->getContentSize().width, 0};
    narrator->setPosition(spotRect(Spots::kPath, Spots::kNarrator, foot).origin);
    addPart(narrator);
    bottom_ -= gap + narrator->getContentSize().height;
    return this;
}

ColumnPopup* ColumnPopup::hangNarratorAt(int tag, const std::string& serif, int characterId) {
    // The spot only holds a place, so it makes way for the narrator. Its gap can still be read
    // afterwards, as that comes from the layout and not from the node.
    if (Node* spot = findByTag(this, tag)) spot->removeFromParent();
    return hangNarrator(serif, characterId, gapOf(tag));
}

ColumnPopup* ColumnPopup::hangGuide(const std::string& serif) {
    return hangNarrator(serif, CharacterModel::kNarrator, spotRect(Spots::kPath, Spots::kGuide, {}).minY());
}

void ColumnPopup::showCloseButton() {
    if (Node* button = getCloseButton()) button->setVisible(true);
}
