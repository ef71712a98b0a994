/*
 * Turns a layout, a map read from a JSON file, into nodes. `init` takes in the options and then
 * either builds at once or asks for the layout and leaves the building to `updateLayoutInfo`.
 * `checkValueMapAndRender` sets up the generator's own node, and `drawPart` takes a part through
 * its steps: find its type, make the node, hang it in a parent, size and place it, caption it,
 * fill it with its own parts. Parts are drawn in file order and share the changeable size, the
 * popup flag and the container stack, so an earlier part can affect a later one.
 */
#include "BaseClasses/UIGenerator.h"

#include <mutex>
#include <unordered_map>

#include "BaseClasses/ASyncSprite.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Buttons/ButtonToggle.h"
#include "BaseClasses/Buttons/ButtonWithData.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Buttons/NinePatchButtonToggle.h"
#include "BaseClasses/ContainerLayout.h"
#include "BaseClasses/ExpandTouchableSprite.h"
#include "BaseClasses/ThumbnailSprite.h"
#include "Models/Item/BaseItemModel.h"
#include "UtilClasses/FontUtils.h"
#include "UtilClasses/JsonUtils.h"
#include "UtilClasses/Print.h"
#include "UtilClasses/StrUtils.h"

using engine::Node;
using engine::TextHAlignment;
using SEButtonType = SEButtonTypeManager::SEButtonType;

namespace {

constexpr char kWidthOption[] = "changeableWidth";
constexpr char kHeightOption[] = "changeableHeight";
constexpr char kPlaceholdersOption[] = "placeholders";

// Tells a key given as 0 from one that is missing, which matters for a layout's height, where 0
// has a meaning of its own.
bool isSet(const VariantMap& part, std::string_view key) {
    return !getValue(part, key).isNull();
}

Size sizeOf(const VariantMap& part) {
    return {getInt(part, "width"), getInt(part, "height")};
}

SEButtonType soundOf(const VariantMap& part) {
    const std::string name = getString(part, "se");
    // Any other name, or none, gives the OK sound.
    return name == "Cancel" ? SEButtonType::Cancel : name == "Tab" ? SEButtonType::Tab : SEButtonType::OK;
}

// A label's alignment may be a number or a word, while a caption passes just the number. 1 or
// "center" centres, 2 or "right" goes right, and anything else is left.
TextHAlignment alignmentOf(int number, const std::string& word = {}) {
    if (number == 1 || word == "center") return TextHAlignment::Center;
    return number == 2 || word == "right" ? TextHAlignment::Right : TextHAlignment::Left;
}

/// With the keys that a label part and a button's caption have in common.
BaseLabel* makeLabel(const VariantMap& part, int size, const std::string& text, TextHAlignment alignment) {
    const auto font = getString(part, "bold") == "true" ? FontUtils::FontType::Bold : FontUtils::FontType::Regular;
    BaseLabel* label = BaseLabel::createWithTTF(FontUtils::getConfig(size, font), text, alignment, 0);
    // The caller reports the null together with the layout's path.
    if (!label) return nullptr;
    if (has(part, "fontColor")) label->setTextColor(StrUtils::getColorFromString(getString(part, "fontColor")));
    if (has(part, "labelWidth")) label->setWidth(getInt(part, "labelWidth"));
    return label;
}

// Hands a null button on, so that `drawPart` can report it.
Node* withDisabledFile(NinePatchTouchableSprite* button, const VariantMap& part) {
    if (button && has(part, "imgDisabled")) button->setDisabledFileName(getString(part, "imgDisabled"));
    return button;
}

KRTButton* makeButton(const VariantMap& part, SEButtonType sound) {
    return KRTButton::create(getString(part, "imgNormal"), getString(part, "imgClicked"),
                             getString(part, "imgDisabled"), 0, sound);
}

// Works for toggle classes whose `create` takes these arguments in this order.
template <class Toggle>
Toggle* makeToggle(const VariantMap& part) {
    return Toggle::create(getString(part, "imgOff"), getString(part, "imgOn"), getString(part, "imgDisabled"),
                          getInt(part, "status") == 1, 0, soundOf(part));
}

}  // namespace

VariantMap withPlaceholders(VariantList values) {
    return {{kPlaceholdersOption, std::move(values)}};
}

VariantMap withChangeableSize(Size size, VariantList placeholders) {
    VariantMap options = withPlaceholders(std::move(placeholders));
    // Cut to whole numbers, since `init` reads them back as integers: a width of 320.7 becomes
    // 320.
    options[kWidthOption] = static_cast<int>(size.width);
    options[kHeightOption] = static_cast<int>(size.height);
    return options;
}

// One row of the table that ties a part's type to the way it is made. A type that sets `stretches`
// must render an engine::NinePatch, because `configNinePatchAttribute` casts the node to one.
struct UIGenerator::PartType {
    /// 0 for the types that only have a name.
    int number;
    std::string_view name;
    Node* (UIGenerator::*render)(const VariantMap&);
    bool takesCaption = false;
    bool stretches = false;
};

// A part may give its type as a number or a name. A number other than 0 is matched against the
// numbers alone; otherwise the name is, so 3 and "button" find the same row, while "column" can be
// found just by name. The rows are static, so the returned pointer stays valid. Null means that no
// row matches.
const UIGenerator::PartType* UIGenerator::findPartType(const VariantMap& part) {
    static constexpr PartType kTypes[] = {
        {0, "node", &UIGenerator::renderNode},
        {1, "image", &UIGenerator::renderBaseSprite},
        {2, "label", &UIGenerator::renderLabel},
        {3, "button", &UIGenerator::renderButton, true},
        {4, "button_toggle", &UIGenerator::renderToggle, true},
        {5, "image_9patch", &UIGenerator::renderNinePatch, true, true},
        {6, "button_9patch", &UIGenerator::renderNinePatchButton, true, true},
        {9, "button_toggle_9patch", &UIGenerator::renderNinePatchToggle, true, true},
        {7, "button_value_map", &UIGenerator::renderValueMapButton, true},
        {0, "touchable_image", &UIGenerator::renderTouchableSprite},
        {0, "expand_touchable_sprite", &UIGenerator::renderExpandTouchableSprite},
        {8, "async_image", &UIGenerator::renderAsyncSprite},
        {0, "thumbnail_image", &UIGenerator::renderThumbnailSprite},
        {0, "item_thumbnail_image", &UIGenerator::renderItemThumbnailSprite},
        {0, "column", &UIGenerator::renderNode},
        {0, "row", &UIGenerator::renderNode},
        {0, "grid", &UIGenerator::renderNode},
    };
    const int number = getInt(part, "type");
    const std::string name = getString(part, "type");
    for (const PartType& type : kTypes) {
        if (number != 0 ? type.number == number : type.name == name) return &type;
    }
    return nullptr;
}

UIGenerator* UIGenerator::create(const std::string& path, const VariantMap& options, bool realtime) {
    return engine::makeWith<UIGenerator>(&UIGenerator::init, path, options, realtime);
}

void UIGenerator::addByJSON(Node* target, const std::string& path, VariantMap options, bool realtime) {
    if (!target) {
        LOG("You should specify an node");
        return;
    }
    engine::makeWith<UIGenerator>(&UIGenerator::initAddByJSON, target, path, options, realtime);
}

std::string UIGenerator::getLayoutID(std::string path) {
    StrUtils::replace(path, "layout/", "");
    StrUtils::replace(path, ".json", "");
    return path;
}

namespace {

// Head of a chain that runs outwards through `outer_`. It is per thread, so a witness sees no
// layouts built on other threads.
thread_local UIGenerator::Witness* innermostWitness = nullptr;

}  // namespace

UIGenerator::Witness::Witness() : outer_(innermostWitness) {
    // The chain holds the witness's address, which is why a witness cannot be copied.
    innermostWitness = this;
}

UIGenerator::Witness::~Witness() {
    // Puts back the witness that was current before, so witnesses have to end in the reverse of
    // the order they began, on the thread that made them.
    innermostWitness = outer_;
}

void UIGenerator::Witness::notePicture(const std::string& picture) {
    // Walks the whole chain, so the outer witnesses get the picture too. Without a witness the
    // loop does nothing.
    for (Witness* witness = innermostWitness; witness; witness = witness->outer_) witness->pictures_.push_back(picture);
}

bool UIGenerator::init(const std::string& path, const VariantMap& options, bool realtime) {
    if (!Node::init()) return false;
    // Noted before anything is read, so a layout that turns out empty is in the list as well, and
    // an outer layout stands before those built inside it.
    for (Witness* witness = innermostWitness; witness; witness = witness->outer_) witness->paths_.push_back(path);
    path_ = path;
    // The sizes and placeholders have to be in place before the rendering below, which measures
    // and fills texts with them. A size missing from the options stays `kUnset`, and the popup's
    // frame may then supply it.
    changeableHeight_ = getInt(options, kHeightOption, kUnset);
    changeableWidth_ = getInt(options, kWidthOption, kUnset);
    placeholders_ = getList(options, kPlaceholdersOption);
    if (realtime) {
        setLayoutId(getLayoutID(path));
        setAutoReload(true);
        loadLayoutInfo(this, true);
    } else {
        // The result is not passed on: a layout that is empty or has no parts still gives a
        // generator, just one without parts.
        checkValueMapAndRender(JsonUtils::getMapFromFilePath(path));
    }
    return true;
}

std::vector<std::string> UIGenerator::picturesNamedIn(const std::string& path) {
    // Screens ask for these as they are pushed, in the frame of the tap, and reading the layout again each time cost
    // that frame a few tenths of a millisecond. The list only says what to decode ahead, so a layout changed since
    // costs at most a picture decoded as it is first drawn.
    static std::mutex mutex;
    // Layouts already read, by path. One without pictures is remembered too, as an empty list, and
    // is not read again.
    static std::unordered_map<std::string, std::vector<std::string>> known;
    // Held while the file is read, so two threads that ask for the same layout read it once. The
    // overload called below must not come back to this one, as the mutex cannot be locked twice by
    // one thread.
    const std::lock_guard lock(mutex);
    const auto [place, isNew] = known.try_emplace(path);
    if (isNew) place->second = picturesNamedIn(JsonUtils::getMapFromFilePath(path));
    // Returned as a copy, so the caller holds nothing of the map once the lock is gone.
    return place->second;
}

// Goes down into containers and lists their pictures before the part's own. A picture used twice
// is listed twice.
std::vector<std::string> UIGenerator::picturesNamedIn(const VariantMap& layout) {
    std::vector<std::string> pictures;
    for (const Variant& entry : getList(layout, "parts")) {
        const VariantMap& part = entry.asMap();
        // A container's parts are its own.
        std::ranges::move(picturesNamedIn(part), std::back_inserter(pictures));
        // An item's icon is laid on its frame, not drawn from the cache.
        if (has(part, "frameImage")) continue;
        for (const char* key : {"imageName", "imgNormal"}) {
            const std::string picture = getString(part, key);
            // A placeholder anywhere in the name leaves the picture out: "icon_%PLACEHOLDER0%.png"
            // is no file until it is filled in.
            if (!picture.empty() && picture.find("%PLACEHOLDER") == std::string::npos) pictures.push_back(picture);
        }
    }
    return pictures;
}

bool UIGenerator::initAddByJSON(Node* target, const std::string& path, VariantMap& options, bool realtime) {
    // Set before `init`, which may draw the parts at once and needs to know where they go.
    target_ = target;
    // The target's size replaces any changeable size that the caller put in the options.
    options[kHeightOption] = target->getContentSize().height;
    options[kWidthOption] = target->getContentSize().width;
    return init(path, options, realtime);
}

void UIGenerator::updateLayoutInfo(VariantMap layout) {
    LOG("tag = %d", getTag());
    removeAllChildren();
    checkValueMapAndRender(layout);
    // Told last, so that the delegate finds the new nodes in place. An empty layout is not
    // announced.
    if (delegate_ && !layout.empty()) delegate_->JSONChangedCallback(layout);
}

bool UIGenerator::checkValueMapAndRender(const VariantMap& layout) {
    if (layout.empty()) {
        LOG("UI json形式が不正: %s", path_.c_str());
        return false;
    }
    // Has to be known before the parts are drawn, as `addNode` then hangs them in the popup's
    // frame.
    if (getInt(layout, "isPopup") == 1) isPopupLayout_ = true;
    configNodeAttribute(this, layout);
    if (isSet(layout, "width")) setContentSize(sizeOf(layout));

    const VariantList& parts = getList(layout, "parts");
    if (parts.empty()) {
        LOG("UI パーツがない");
        return false;
    }
    // All at once, rather than each as its part is made.
    BaseSprite::decodeNow(picturesNamedIn(layout));
    drawParts(parts);
    // A layout of height 0 is as tall as its parts reach, as the content of a popup that takes its height from it.
    if (isSet(layout, "width") && isSet(layout, "height") && getInt(layout, "height") == 0) {
        // Starting at 0 keeps the height from going negative. With children whose boxes reach up
        // to 120 and 310, the layout becomes 310 tall.
        float top = 0;
        for (const auto& child : getChildren()) top = std::max(top, child->getBoundingBox().maxY());
        setContentSize({getContentSize().width, top});
    }
    return true;
}

void UIGenerator::drawParts(const VariantList& parts) {
    for (const Variant& entry : parts) drawPart(entry.asMap());
}

// The steps depend on their order. The node gets its parent first, because fractions are measured
// against it. A stretched part gets its size next, because the frame's size can become the
// changeable size and a caption is centred by the button's size. Its own parts come last, when the
// container has its size. Null means that the part was left out; the parts after it are still
// drawn.
Node* UIGenerator::drawPart(const VariantMap& part) {
    constexpr char kRule[] = "#########################################";
    const PartType* type = findPartType(part);
    if (!type) {
        for (const char* line : {kRule, "区別できないタイプ", kRule}) LOG("%s", line);
        return nullptr;
    }
    Node* node = (this->*type->render)(part);
    if (!node) {
        Print::error("%s: a part of type %s could not be made", path_.c_str(), std::string(type->name).c_str());
        return nullptr;
    }
    addNode(node, part);
    if (type->stretches) configNinePatchAttribute(node, part);
    configNodeAttribute(node, part);
    if (type->takesCaption) configBtnLabel(node, part);
    if (has(part, "parts")) fillContainer(node, part);
    return node;
}

void UIGenerator::fillContainer(Node* container, const VariantMap& part) {
    std::vector<ContainerLayout::Item> items;
    // While the container is on top of this stack, `addNode` puts new parts into it. A row inside
    // a column goes on top of the column and comes off again when it is full.
    containers_.push_back(container);
    for (const Variant& entry : getList(part, "parts")) {
        const VariantMap& content = entry.asMap();
        // A part's own `gap=` stands before it in a column or row, in place of the container's.
        const auto gap = has(content, "gap") ? std::optional(getFloat(content, "gap")) : std::nullopt;
        // A part that could not be made takes no place in the layout.
        if (Node* node = drawPart(content)) items.push_back({node, gap});
    }
    containers_.pop_back();
    const std::string kind = getString(part, "type");
    // The kind is read from the type's name. A grid has separate gaps across and down, while a
    // column or row passes its one `gap` for both. A `columns` below 1 counts as 1.
    const ContainerLayout layout{kind == "column" ? ContainerLayout::Kind::Column
                                 : kind == "row"  ? ContainerLayout::Kind::Row
                                                  : ContainerLayout::Kind::Grid,
                                 getFloat(part, kind == "grid" ? "gap_x" : "gap"),
                                 getFloat(part, kind == "grid" ? "gap_y" : "gap"),
                                 std::max(1, getInt(part, "columns"))};
    layout.apply(container, items);
}

// Serves "node", "column", "row" and "grid" alike; what sets the last three apart happens in
// `fillContainer`. The size is given here so that parts inside have something to measure their
// fractions against.
Node* UIGenerator::renderNode(const VariantMap& part) {
    Node* node = Node::create();
    node->setContentSize(sizeOf(part));
    return node;
}

Node* UIGenerator::renderBaseSprite(const VariantMap& part) {
    return BaseSprite::create(filledText(part, "imageName"), false);
}

Node* UIGenerator::renderLabel(const VariantMap& part) {
    const TextHAlignment alignment = alignmentOf(getInt(part, "textAlignment"), getString(part, "textAlignment"));
    BaseLabel* label = makeLabel(part, getInt(part, "fontSize"), filledText(part, "text"), alignment);
    if (!label) return nullptr;
    // These two keys belong to label parts; a button's caption does not read them.
    if (has(part, "lineHeight")) label->setLineHeight(getInt(part, "lineHeight"));
    if (has(part, "labelHeight")) label->setHeight(getInt(part, "labelHeight"));
    return label;
}

Node* UIGenerator::renderButton(const VariantMap& part) {
    return makeButton(part, soundOf(part));
}

Node* UIGenerator::renderToggle(const VariantMap& part) {
    return makeToggle<ButtonToggle>(part);
}

Node* UIGenerator::renderNinePatch(const VariantMap& part) {
    return engine::NinePatch::create(filledText(part, "imageName"));
}

Node* UIGenerator::renderNinePatchButton(const VariantMap& part) {
    return withDisabledFile(NinePatchTouchableSprite::createWithFile(filledText(part, "imageName"), 0, soundOf(part)),
                            part);
}

Node* UIGenerator::renderNinePatchToggle(const VariantMap& part) {
    return withDisabledFile(makeToggle<NinePatchButtonToggle>(part), part);
}

Node* UIGenerator::renderValueMapButton(const VariantMap& part) {
    ButtonWithData* data = ButtonWithData::create();
    data->setButtonData(getMap(part, "data"));
    // The button does not carry its data: the first entry belongs to the first such part, and so
    // on. It is stored before the button is made, so a button that fails does not shift the
    // entries after it.
    buttonsWithData_.emplace_back(data);
    return makeButton(part, SEButtonType::OK);
}

Node* UIGenerator::renderTouchableSprite(const VariantMap& part) {
    return TouchableSprite::create(filledText(part, "imageName"), 0);
}

Node* UIGenerator::renderExpandTouchableSprite(const VariantMap& part) {
    return ExpandTouchableSprite::create(filledText(part, "imageName"), true, "", 0, SEButtonType::OK);
}

Node* UIGenerator::renderAsyncSprite(const VariantMap& part) {
    return ASyncSprite::create(filledText(part, "imageName"), sizeOf(part), true);
}

Node* UIGenerator::renderThumbnailSprite(const VariantMap& part) {
    return ThumbnailSprite::createWithUrl(filledText(part, "imageName"), sizeOf(part));
}

Node* UIGenerator::renderItemThumbnailSprite(const VariantMap& part) {
    return BaseItemModel::createThumbnailImage(filledText(part, "imageName"), filledText(part, "frameImage"));
}

// Picks the parent by the first rule that applies: the container being filled, the part's `parent`
// tag, the target, a popup's frame, and last the generator itself. Inside a container a `parent`
// key therefore has no effect.
void UIGenerator::addNode(Node* node, const VariantMap& part) {
    Node* parent = this;
    if (!containers_.empty()) {
        parent = containers_.back();
    } else if (isSet(part, "parent")) {
        // Parts are drawn in file order, so a parent from the same layout has to stand before the
        // parts that name it.
        parent = (target_ ? static_cast<Node*>(target_) : this)->getChildByTag(getInt(part, "parent"));
    } else if (target_) {
        parent = target_;
    } else if (isPopupLayout_ && getInt(part, "tag") != kBackgroundTag) {
        // Without its frame a popup still shows its buttons.
        if (Node* background = getChildByTag(kBackgroundTag)) parent = background;
    }
    // The node is left without a parent and so does not appear.
    if (!parent) return Print::error("【 ParentID が ない！ 】Popupの中に定義された「親」を探しませんでした");
    parent->addChild(node);
}

// Sets anchor, place, tag and scale, for a part as well as for the generator's own node. The node
// should already have its parent and its size, as both are read here.
void UIGenerator::configNodeAttribute(Node* node, const VariantMap& part) {
    node->setAnchorPoint({getFloat(part, "ax"), getFloat(part, "ay")});

    // Null stands for the changeable size: the generator itself and its direct children are
    // measured against that, deeper nodes against their parent's content size.
    const Node* parent = node == this || node->getParent() == this ? nullptr : node->getParent();
    Vec2 position{getFloat(part, "x"), getFloat(part, "y")};
    // Above 0 and up to 1 is a fraction: 0.5 in a height of 800 gives 400, and 1 means the full
    // height, not one point. 0 stays 0.
    if (position.y > 0 && position.y <= 1) position.y *= parent ? parent->getContentSize().height : changeableHeight();
    if (position.x > 0 && position.x <= 1) position.x *= parent ? parent->getContentSize().width : changeableWidth();
    // In a container, from its own far edge.
    const bool isInContainer = !containers_.empty() && node->getParent() == containers_.back();
    // A negative value counts back from the far edge: -20 in a width of 640 gives 620. Outside a
    // container that edge is the changeable size's, even for a node whose parent is a frame.
    // `parent` cannot be null in the container case, as a container is a drawn part and not the
    // generator.
    if (position.x < 0) position.x += isInContainer ? parent->getContentSize().width : changeableWidth();
    if (position.y < 0) position.y += isInContainer ? parent->getContentSize().height : changeableHeight();
    // A distance from a fraction, `0.5-30`, is added once the fraction is worked out.
    node->setPosition(position + Vec2(getFloat(part, "dx"), getFloat(part, "dy")));

    node->setTag(getInt(part, "tag", node->getTag()));
    // When the code gave no size, the frame's content size becomes the changeable size. Parts
    // drawn before the frame do not profit from it, so the frame belongs first in the file.
    if (getInt(part, "tag") == kBackgroundTag && changeableWidth_ == kUnset && changeableHeight_ == kUnset) {
        changeableWidth_ = static_cast<int>(node->getContentSize().width);
        changeableHeight_ = static_cast<int>(node->getContentSize().height);
    }
    if (isSet(part, "scale")) node->setScale(getFloat(part, "scale"));
    // An axis without a key of its own keeps the scale just set: `scale` 0.5 with `scale_x` 2
    // gives 2 across and 0.5 up.
    node->setScale(getFloat(part, "scale_x", node->getScaleX()), getFloat(part, "scale_y", node->getScaleY()));
}

void UIGenerator::configNinePatchAttribute(Node* node, const VariantMap& part) {
    const Rect insets{getFloat(part, "capinsets_x"), getFloat(part, "capinsets_y"), getFloat(part, "capinsets_width"),
                      getFloat(part, "capinsets_height")};
    // The insets are applied when all four values are above 0; if one is 0 or missing, the node
    // keeps the insets it was made with.
    if (insets.minX() > 0 && insets.minY() > 0 && insets.size.width > 0 && insets.size.height > 0) {
        static_cast<engine::NinePatch*>(node)->setCapInsets(insets);
    }
    // As a place does: above 0 and up to 1 a fraction of the changeable size, below 0 that much short of it. The
    // changeable size is asked for only then, as a layout in points may have none.
    const auto resolved = [](float value, auto whole) {
        // With a whole of 640, -40 gives 600, 0.5 gives 320, 1 gives 640 and 200 stays 200.
        return value < 0 ? whole() + value : value <= 1 ? value * whole() : value;
    };
    // Measured against the changeable size even inside a container, unlike a place, which goes by
    // the container there.
    const Size size{resolved(getFloat(part, "size_width"), [this] { return changeableWidth(); }),
                    resolved(getFloat(part, "size_height"), [this] { return changeableHeight(); })};
    node->setContentSize(size);
}

void UIGenerator::configBtnLabel(Node* button, const VariantMap& part) {
    if (!has(part, "lblText")) return;
    BaseLabel* label = makeLabel(part, getInt(part, "lblSize"), filledText(part, "lblText"),
                                 alignmentOf(getInt(part, "lblAlignment")));
    if (!label) return Print::error("%s: a caption could not be made", path_.c_str());
    // The same number as `Touchable::kLabelTag`, by which `getLabel` finds the caption, so the two
    // have to stay equal.
    label->setTag(kCaptionTag);
    // Relies on the button having its final size by now; a later resize would not move the
    // caption.
    label->setPosition(button->getContentSize().center());
    button->addChild(label);
}

// Fills the values in by their position in the list: with "A" and "B",
// "%PLACEHOLDER1%-%PLACEHOLDER0%" becomes "B-A". A number past the end of the list stays in the
// text as written.
std::string UIGenerator::replacePlaceholders(std::string text) const {
    for (std::size_t i = 0; i < placeholders_.size(); ++i) {
        // The closing % keeps number 1 from matching the start of number 10. As the values go in
        // one after another, a value that itself holds a later placeholder is filled in as well.
        StrUtils::ReplaceStringInPlace(text, "%PLACEHOLDER" + std::to_string(i) + "%", placeholders_[i].asString());
    }
    return text;
}

std::string UIGenerator::filledText(const VariantMap& part, std::string_view key) const {
    return replacePlaceholders(getString(part, key));
}

float UIGenerator::changeableWidth() const {
    // Logs and carries on with -1 as the size, so the layout is still built, but a place of -20
    // comes out as -21.
    if (changeableWidth_ == kUnset) Print::error("可変横幅さが設定されていない");
    return changeableWidth_;
}

float UIGenerator::changeableHeight() const {
    if (changeableHeight_ == kUnset) Print::error("可変高さが設定されていない");
    return changeableHeight_;
}
