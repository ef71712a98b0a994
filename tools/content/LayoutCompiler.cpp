/*
 * Compiles a line-based description of layouts into JSON files, together with the names, tags,
 * pictures and screens that each layout holds. compileLayouts() parses line by line: a header
 * opens a Layout, and the lines behind it are added to the newest one. For each part, formOf()
 * picks an entry of kForms by kind and size, partOf() turns the line into a JSON object, and
 * copiesOf() multiplies it where it repeats. These steps take options off the line or rewrite
 * them, and partOf() writes what is left, so their order matters. Output is written only after the
 * last line has been read.
 */
#include "tools/content/LayoutCompiler.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <ranges>
#include <variant>

#include "tools/content/LayoutLine.h"

namespace content {
namespace {

using Pair = LayoutLine::Pair;
using Object = std::map<std::string, std::variant<double, std::string>>;
using Names = std::map<std::string, std::string, std::less<>>;

// Set directly on the frame in addFrame() without going through name(), so the frame has no name
// that `below=` and the like could refer to.
constexpr int kBackgroundTag = 1000;

const std::string kPanels = "common/nine_patch/nine_patch_background/";
const std::string kButtons = "common/nine_patch/nine_patch_button/nine_patch_button_";

// Serves both the words in a line and the fallbacks in kForms, so a name used as a fallback there
// must exist here.
const Names kPictures = {
    {"ok", "common/button/common_button_ok.png"},
    {"yes", "common/button/common_button_yes.png"},
    {"no", "common/button/common_button_no.png"},
    {"back", "common/button/common_button_back_1.png"},
    {"cancel", "common/button/common_button_cancel_1.png"},
    {"close", "common/button/common_button_close_popup.png"},
    {"white", kPanels + "nine_patch_background_white_1_round_25.png"},
    {"pink", kPanels + "nine_patch_background_pink_1_round_25.png"},
    {"gold", kPanels + "nine_patch_background_gold_1_round_25.png"},
    {"brown", kPanels + "nine_patch_background_brown_2_round_25.png"},
    {"input", kPanels + "input/nine_patch_background_input_round_25.png"},
    {"balloon", kPanels + "balloon/nine_patch_background_balloon_frame_round_25_1.png"},
    {"frame", "common/popup/popup_frame.png"},
    {"title", "common/popup/popup_title.png"},
    {"rose", kButtons + "pink_2_round_25.png"},
    {"gray", kButtons + "gray_1_round_25.png"},
    {"off", kButtons + "pink_1_round_25_off.png"},
    {"on", kButtons + "pink_1_round_25_on.png"},
};

const Names kColors = {
    {"white", "255,255,255,255"}, {"black", "0,0,0,255"},     {"cyan", "4,191,208,255"},    {"brown", "95,49,3,255"},
    {"tan", "134,88,30,255"},     {"pink", "255,69,128,255"}, {"purple", "116,43,157,255"},
};

// Fractions of the part's own size, with y counted upwards. A text without an anchor uses its
// alignment as one, so such an alignment must be a name in this table.
const std::map<std::string, Pair, std::less<>> kAnchors = {
    {"top-left", {0, 1}},    {"top", {0.5, 1}},      {"top-right", {1, 1}},
    {"left", {0, 0.5}},      {"center", {0.5, 0.5}}, {"right", {1, 0.5}},
    {"bottom-left", {0, 0}}, {"bottom", {0.5, 0}},   {"bottom-right", {1, 0}},
};

// Decides whether a line must have a size and under which keys it is written: Points gives width
// and height, NinePatch gives size_width and size_height, and None allows no size.
enum class Sizing { None, Points, NinePatch };

/// One way to write a part. A kind may have two: without a size and with one.
struct Form {
    struct Picture {
        const char* key;
        /// Null when the picture must be given.
        const char* fallback = nullptr;
        /// When it is not given, the part has none, rather than the fallback.
        bool isOptional = false;
    };

    std::string_view kind;
    const char* type;
    Sizing sizing;
    // Filled by position from the words of the line, so their order here is part of the syntax.
    std::vector<Picture> pictures;
    /// The colour of its caption; null when it takes none.
    const char* captionColor = nullptr;
};

/// As a fallback: the part's first picture again.
constexpr char kFirst[] = "first";

// formOf() takes the first entry that fits, so two entries of one kind must differ in whether they
// take a size. A kind with one entry either demands a size or refuses it.
const Form kForms[] = {
    {"text", "label", Sizing::None, {}},
    {"node", "node", Sizing::Points, {}},
    // The place of something that the code makes, with or without its size, and the picture that it shows if it
    // shows one, so that the picture is named, and decoded ahead, where the part is placed.
    {"spot", "node", Sizing::None, {{"imageName", nullptr, true}}},
    {"spot", "node", Sizing::Points, {{"imageName", nullptr, true}}},
    // Containers, which place their children one after another; a side left at 0 takes the children's extent.
    {"column", "column", Sizing::None, {}},
    {"column", "column", Sizing::Points, {}},
    {"row", "row", Sizing::None, {}},
    {"row", "row", Sizing::Points, {}},
    {"grid", "grid", Sizing::None, {}},
    {"grid", "grid", Sizing::Points, {}},
    // The place of a pager that the code makes, its size and, with `page=`, its pages' size.
    {"pages", "node", Sizing::Points, {}},
    {"image", "image", Sizing::None, {{"imageName"}}},
    {"touch", "touchable_image", Sizing::None, {{"imageName"}}},
    {"expand", "expand_touchable_sprite", Sizing::None, {{"imageName"}}},
    {"url", "async_image", Sizing::Points, {{"imageName", ""}}},
    {"avatar", "thumbnail_image", Sizing::Points, {{"imageName", ""}}},
    {"item", "item_thumbnail_image", Sizing::None, {{"imageName"}, {"frameImage", ""}}},
    {"panel", "image_9patch", Sizing::NinePatch, {{"imageName", "white"}}, "brown"},
    {"button", "button", Sizing::None, {{"imgNormal"}, {"imgClicked", kFirst}, {"imgDisabled", ""}}, "white"},
    {"button", "button_9patch", Sizing::NinePatch, {{"imageName", "rose"}, {"imgDisabled", "gray"}}, "white"},
    {"toggle", "button_toggle", Sizing::None, {{"imgOff"}, {"imgOn"}, {"imgDisabled", ""}}, "white"},
    {"toggle",
     "button_toggle_9patch",
     Sizing::NinePatch,
     {{"imgOff", "off"}, {"imgOn", "on"}, {"imgDisabled", "gray"}},
     "white"},
};

bool isContainer(const LayoutLine& line) {
    return line.kind == "column" || line.kind == "row" || line.kind == "grid";
}

const Form& formOf(const LayoutLine& line) {
    bool isKnown = false;
    for (const Form& form : kForms) {
        if (form.kind != line.kind) continue;
        // Any sizing but None counts as sized. A "button" with a size thus becomes a button_9patch
        // and one without a plain button, while a "touch" with a size matches nothing.
        if (line.size.has_value() == (form.sizing != Sizing::None)) return form;
        // Tells a known kind with the wrong use of a size from an unknown kind, for the message
        // below.
        isKnown = true;
    }
    if (!isKnown) throw LayoutError("There is no kind of part called \"" + line.kind + "\".");
    throw LayoutError("A part of kind \"" + line.kind + (line.size ? "\" takes no size." : "\" needs a size."));
}

// Returns a reference into the table, so the table must outlive the result.
template <class Table>
const auto& lookUp(const Table& table, const std::string& name, const char* what) {
    const auto found = table.find(name);
    if (found == table.end()) throw LayoutError(std::string("There is no ") + what + " called \"" + name + "\".");
    return found->second;
}

std::string pictureNamed(const std::string& name) {
    // A slash, dot or percent sign marks a path or placeholder, which passes unchecked. So does an
    // empty name, which kForms uses as a fallback for "no picture". A bare word like "ok" must be
    // in the table.
    const bool isPath = name.empty() || name.find_first_of("/.%") != name.npos;
    return isPath ? name : lookUp(kPictures, name, "picture");
}

std::string colorNamed(const std::string& name) {
    // Three commas mean four channels written out, as in 255,69,128,255; these pass as they are.
    return std::ranges::count(name, ',') == 3 ? name : lookUp(kColors, name, "colour");
}

// Stores a numeric value as a number and other text as text. An empty value leaves the part
// without the key, and an existing key is replaced.
void setOption(Object& part, const std::string& key, const std::string& value) {
    if (const auto number = numberIn(value)) {
        part[key] = *number;
    } else if (!value.empty()) {
        part[key] = value;
    }
}

void addPictures(Object& part, const LayoutLine& line, const Form& form) {
    if (line.names.size() > form.pictures.size())
        throw LayoutError("\"" + line.names.back() + "\" is one word too many.");
    // For "button a.png", imgNormal is a.png, imgClicked repeats it through kFirst, and
    // imgDisabled becomes an empty string.
    for (std::size_t i = 0; i < form.pictures.size(); ++i) {
        const auto& [key, fallback, isOptional] = form.pictures[i];
        if (i < line.names.size()) {
            part[key] = pictureNamed(line.names[i]);
        } else if (isOptional) {
            // Leaves the key out altogether, unlike an empty fallback, which writes the key with
            // an empty string.
            continue;
        } else if (fallback) {
            // Compares addresses, not characters, so a form must name kFirst itself. A form that
            // uses it needs a first picture without a fallback: then a line with no words has
            // already thrown, and names[0] exists.
            part[key] = pictureNamed(fallback == kFirst ? line.names[0] : fallback);
        } else {
            throw LayoutError("The " + line.kind + " lacks a picture.");
        }
    }
}

void addLettering(Object& part, LayoutLine& line, const char* sizeKey, const char* color) {
    setOption(part, sizeKey, line.take("size", "26"));
    setOption(part, "labelWidth", line.take("width"));
    // Assigned directly rather than through setOption(), so it stays text in the JSON whatever the
    // line gives.
    part["bold"] = line.take("bold", "true");
    part["fontColor"] = colorNamed(line.take("color", color));
}

void addText(Object& part, LayoutLine& line, const Form& form) {
    if (line.kind == "text") {
        const std::string alignment = line.take("align", "center");
        // Must run before partOf() reads the anchor. An anchor on the line is kept; otherwise
        // align=left also anchors the text at its left edge.
        line.options.try_emplace("anchor", alignment);
        part["text"] = line.text.value_or("");
        part["textAlignment"] = alignment;
        setOption(part, "lineHeight", line.take("line"));
        setOption(part, "labelHeight", line.take("height"));
        addLettering(part, line, "fontSize", "brown");
    } else if (line.text) {
        if (!form.captionColor) throw LayoutError("A part of kind \"" + line.kind + "\" takes no text.");
        // Only looks at the status and leaves it among the options, so that partOf() still writes
        // it. The colour chosen here is a default, which a colour on the line overrides.
        const bool isToggledOn = line.options.contains("status") && line.options["status"] == "1";
        part["lblText"] = *line.text;
        part["lblAlignment"] = 1.0;
        addLettering(part, line, "lblSize", isToggledOn ? "brown" : form.captionColor);
    }
}

/// Works fractions and distances from the far edge out where the parent's size is known. The game does the rest.
Pair resolved(Pair pair, const std::optional<Pair>& parentSize) {
    const auto resolve = [](double value, double whole) {
        // With a whole of 720, -20 becomes 700, 0.5 becomes 360, 1 becomes 720 and 30 stays 30.
        return value < 0 ? whole + value : value <= 1 ? whole * value : value;
    };
    return parentSize ? Pair{resolve(pair.x, parentSize->x), resolve(pair.y, parentSize->y)} : pair;
}

void setPair(Object& part, const char* xKey, const char* yKey, Pair pair) {
    part[xKey] = pair.x;
    part[yKey] = pair.y;
}

/// Leaves the line's size in points, where that is known.
Object partOf(LayoutLine& line, const std::optional<Pair>& parentSize) {
    const Form& form = formOf(line);
    Object part{{"type", form.type}};
    addPictures(part, line, form);
    addText(part, line, form);
    // The variant holds only double and string, so a tag is kept as a double; writeMembers() turns
    // it back into an integer.
    if (line.tag) part["tag"] = static_cast<double>(*line.tag);
    const Pair place = line.place.value_or(Pair{0.5, 0.5});
    Pair where = resolved(place, parentSize);
    // Beside a sibling, a place is the distance from its edge, which only the game knows.
    if (line.options.contains("below") || line.options.contains("above")) where.y = place.y;
    if (line.options.contains("after") || line.options.contains("before")) where.x = place.x;
    setPair(part, "x", "y", where);
    // Kept apart, so that the game never reads the sum as a fraction or from the far edge.
    if (line.offset.x != 0 || line.offset.y != 0) setPair(part, "dx", "dy", line.offset);
    // For a text, addText() has already put its alignment in as the anchor, so "center" applies to
    // the other kinds.
    setPair(part, "ax", "ay", lookUp(kAnchors, line.take("anchor", "center"), "anchor"));
    // Must precede the writes below. The line keeps the result because its children later measure
    // themselves against it as their parent's size.
    if (line.size) line.size = resolved(*line.size, parentSize);
    // The size exists here: formOf() returns a sized form only for a line that has one.
    if (form.sizing == Sizing::Points) setPair(part, "width", "height", *line.size);
    if (line.sizeOffset.x != 0 || line.sizeOffset.y != 0) {
        if (line.kind != "spot") throw LayoutError("Only a spot takes a distance from a fraction, as in 1+40x1+150.");
        setPair(part, "dwidth", "dheight", line.sizeOffset);
    }
    if (form.sizing == Sizing::NinePatch) setPair(part, "size_width", "size_height", *line.size);
    if (line.kind == "pages") {
        const std::string page = line.take("page");
        const std::size_t times = page.find('x');
        const auto width = numberIn(std::string_view(page).substr(0, times));
        const auto height = times == page.npos ? std::nullopt : numberIn(std::string_view(page).substr(times + 1));
        // Without `page=`, a page is as large as the part, whose size was resolved above.
        const auto pageSize = page.empty()      ? std::optional(*line.size)
                              : width && height ? std::optional(Pair{*width, *height})
                                                : std::nullopt;
        // Values up to 1 would be fractions. This also catches a part of 1x1 whose parent has no
        // known size, since its size is still a fraction at this point.
        if (!pageSize || pageSize->x <= 1 || pageSize->y <= 1)
            throw LayoutError("A page's size is in points, as in page=540x125.");
        setPair(part, "page_width", "page_height", *pageSize);
    }
    // Comes last, so an option named like a key set above replaces it. This is also how columns,
    // gaps and the tags from linkSiblings() reach the JSON; the latter become numbers in
    // setOption().
    for (const auto& [key, value] : line.options) setOption(part, key, value);
    return part;
}

/// `repeat=4x2 step=123,-181`: a part again and again, row by row, each copy `step` points on from the last and
/// tagged one above it.
struct Grid {
    // The defaults describe a part that does not repeat, so callers can treat single and repeated
    // parts alike.
    int columns = 1;
    int rows = 1;
    Pair step;

    int count() const { return columns * rows; }
};

// Accepts whole numbers from 1 up: "4" gives 4, while "0" and "2.5" give nothing.
std::optional<int> wholeIn(std::string_view word) {
    const auto number = numberIn(word);
    if (!number || *number < 1 || *number != static_cast<int>(*number)) return std::nullopt;
    return static_cast<int>(*number);
}

/// In a container, which places the copies itself, `repeat=6` is only their count.
Grid gridOf(LayoutLine& line, bool isInContainer = false) {
    // Call this before partOf(), which writes the options still on the line into the part.
    const std::string repeat = line.take("repeat");
    const std::string step = line.take("step");
    if (repeat.empty()) {
        if (!step.empty()) throw LayoutError("A step needs a repeat, as in repeat=4x2 step=120,-180.");
        return {};
    }
    if (isInContainer) {
        const auto count = wholeIn(repeat);
        if (!count || !step.empty())
            throw LayoutError("In a column, row or grid a part repeats by a count alone, as in repeat=6.");
        if (!line.tag) throw LayoutError("A repeated part needs a tag, so that the code can find each copy.");
        // One row with no step, because addContent() uses only the count.
        return {*count, 1, {}};
    }
    const auto whole = wholeIn;
    const std::size_t times = repeat.find('x');
    const auto columns = whole(std::string_view(repeat).substr(0, times));
    // Outside a container both counts are required, so a single row is written 4x1.
    const auto rows = times == repeat.npos ? std::nullopt : whole(std::string_view(repeat).substr(times + 1));
    if (!columns || !rows) throw LayoutError("\"" + repeat + "\" is no repeat; write columns and rows, as in 4x2.");
    const std::size_t comma = step.find(',');
    const auto x = numberIn(std::string_view(step).substr(0, comma));
    // Both distances are required too, even if one is 0, as in repeat=4x1 step=120,0.
    const auto y = comma == step.npos ? std::nullopt : numberIn(std::string_view(step).substr(comma + 1));
    if (!x || !y) throw LayoutError("A repeat needs its step in points, as in step=120,-180.");
    if (!line.tag) throw LayoutError("A repeated part needs a tag, so that the code can find each copy.");
    return {*columns, *rows, {*x, *y}};
}

/// The copies of a part that a grid makes, the first where the part is. A copy's place is in points, so that the
/// game reads none of them as a fraction or from the far edge.
std::vector<Object> copiesOf(const Object& part, const Grid& grid) {
    // Works on places as partOf() left them, which are already points where the parent's size is
    // known. The tag is present for every repeat because gridOf() insists on it.
    const auto at = [&](const char* key) { return std::get<double>(part.at(key)); };
    // 0 is the parent's near edge, in points as much as in a fraction.
    const auto isPoints = [](double value) { return value > 1 || value == 0; };
    // A single part returns before the checks, so it may keep fractions and need not have a tag.
    if (grid.count() == 1) return {part};
    std::vector<Object> copies;
    for (int index = 0; index < grid.count(); ++index) {
        Object copy = part;
        // With four columns and step=123,-181, copy 5 is in column 1 of row 1: from 100,500 it
        // moves to 223,319, and its tag is 5 above the first.
        const double x = at("x") + grid.step.x * (index % grid.columns);
        const double y = at("y") + grid.step.y * (index / grid.columns);
        // Only an axis along which the copies move is checked. With repeat=4x1 the y may stay a
        // fraction such as 0.5.
        const bool movesX = grid.step.x != 0 && grid.columns > 1;
        const bool movesY = grid.step.y != 0 && grid.rows > 1;
        if ((movesX && !(isPoints(at("x")) && isPoints(x))) || (movesY && !(isPoints(at("y")) && isPoints(y))))
            throw LayoutError("A repeated part and each of its copies need their places in points, inside the parent.");
        copy["x"] = x;
        copy["y"] = y;
        copy["tag"] = at("tag") + index;
        copies.push_back(std::move(copy));
    }
    return copies;
}

/// `gap=10` between the parts of a column or row; `columns=3 gap=10,20` for a grid, across and down. Left in the
/// line's options, as numbers, for the game.
void checkContainer(LayoutLine& line) {
    // Runs before partOf(), which then writes the checked values. The gap is put back under its
    // own name for a column or row, but split into gap_x and gap_y for a grid.
    const std::string gap = line.take("gap");
    if (line.kind != "grid") {
        if (line.options.contains("columns")) throw LayoutError("Only a grid has columns.");
        if (!gap.empty() && !numberIn(gap))
            throw LayoutError("A " + line.kind + "'s gap is one number of points, as in gap=10.");
        if (!gap.empty()) line.options["gap"] = gap;
        return;
    }
    if (!wholeIn(line.options["columns"])) throw LayoutError("A grid needs its count of columns, as in columns=3.");
    if (gap.empty()) return;
    const std::size_t comma = gap.find(',');
    const auto across = numberIn(std::string_view(gap).substr(0, comma));
    // One number serves both ways: gap=10 gives 10 across and 10 down.
    const auto down = comma == gap.npos ? across : numberIn(std::string_view(gap).substr(comma + 1));
    if (!across || !down) throw LayoutError("A grid's gap is in points, across and down, as in gap=10,20.");
    line.options["gap_x"] = std::string(gap.substr(0, comma));
    line.options["gap_y"] = comma == gap.npos ? gap : gap.substr(comma + 1);
}

using Writer = rapidjson::PrettyWriter<rapidjson::StringBuffer>;

void writeMembers(Writer& writer, const Object& object) {
    // The map keeps its keys sorted, so the members come out in the same order however the part
    // was filled.
    for (const auto& [key, value] : object) {
        writer.Key(key.c_str());
        if (const auto* text = std::get_if<std::string>(&value)) {
            writer.String(text->c_str());
        } else if (const double number = std::get<double>(value); number == static_cast<int>(number)) {
            // Writes 26 rather than 26.0; a fraction such as 0.5 goes to Double() below.
            writer.Int(static_cast<int>(number));
        } else {
            writer.Double(number);
        }
    }
}

/// A header and the parts under it.
class Layout {
public:
    explicit Layout(const LayoutLine& header) : isPopup_(header.kind == "popup"), size_(header.size) {
        std::string frame = "frame";
        // Words ending in .json are output paths, in any number. Another word replaces the default
        // frame picture, and the last such word wins.
        for (const std::string& name : header.names) (name.ends_with(".json") ? paths_.emplace_back() : frame) = name;
        if (paths_.empty()) throw LayoutError("The header names no .json file.");
        if (!isPopup_ && header.text) throw LayoutError("Only a popup has a title.");
        if (size_) setPair(root_, "width", "height", *size_);
        for (const auto& [key, value] : header.options) {
            // Screens go only into the compiled names; the other options become members of the
            // JSON root.
            key == "screen" ? setScreens(value) : setOption(root_, key, value);
        }
        // Needs size_ and makes the frame the first entry of parts_, ahead of the parts that add()
        // appends.
        if (isPopup_) addFrame(frame, header.text);
    }

    void add(LayoutLine line) {
        // The comparison is with the last top-level part, never with a child, so every deeper line
        // goes to addChild(), which judges the depth.
        if (parent_ && line.indent > parent_->indent) return addChild(line);
        // Before partOf(), so that the tag rather than the name is written, and before name(), so
        // that a part cannot refer to itself.
        linkSiblings(line);
        const Grid grid = gridOf(line);
        if (isContainer(line)) {
            if (grid.count() > 1) throw LayoutError("A column, row or grid cannot repeat.");
            checkContainer(line);
        }
        const double y = line.place.value_or(Pair{0.5, 0.5}).y;
        // A height of 0 leaves nothing to take a fraction of or to measure down from. A y of 0 is
        // allowed, but a line without a place counts as 0.5 and is refused.
        if (size_ && size_->y == 0 && !isPopup_ && (y < 0 || (y > 0 && y <= 1)))
            throw LayoutError("A layout as tall as its parts places them from its bottom, in points, as in 0.5,0.");
        Object part = partOf(line, size_);
        name(line, grid);
        std::ranges::move(copiesOf(part, grid), std::back_inserter(parts_));
        // Creates the list even if no child follows, so addContent() can rely on it and writeTo()
        // writes an empty "parts". The index is right because a container cannot repeat and so
        // added exactly one part.
        if (isContainer(line)) contents_[parts_.size() - 1];
        isParentRepeated_ = grid.count() > 1;
        // Keeps the line after partOf() has changed it, with its size resolved.
        parent_ = std::move(line);
        // The first child of the new parent sets the depth afresh.
        childIndent_.reset();
    }

    void writeTo(CompiledLayouts& compiled) const {
        rapidjson::StringBuffer buffer;
        Writer writer(buffer);
        writer.SetIndent(' ', 1);
        writer.StartObject();
        writeMembers(writer, root_);
        writer.Key("parts");
        writer.StartArray();
        for (std::size_t index = 0; index < parts_.size(); ++index) {
            writer.StartObject();
            writeMembers(writer, parts_[index]);
            // Only containers have an entry here, so only they get a nested "parts"; children of
            // other parts stand in the outer list and carry a "parent" tag.
            if (const auto contents = contents_.find(index); contents != contents_.end()) {
                writer.Key("parts");
                writer.StartArray();
                for (const Object& part : contents->second) {
                    writer.StartObject();
                    writeMembers(writer, part);
                    writer.EndObject();
                }
                writer.EndArray();
            }
            writer.EndObject();
        }
        writer.EndArray();
        writer.EndObject();
        // Each path gets the same JSON and its own entry of names.
        for (const std::string& path : paths_) {
            compiled.files.push_back({path, buffer.GetString()});
            auto& names = compiled.names.emplace_back(
                CompiledLayouts::Names{path, std::nullopt, tags_, counts_, screens_, pictures()});
            if (size_) names.size = {size_->x, size_->y};
        }
    }

private:
    /// `screen=MyPage,Shop`: each a screen type's name.
    void setScreens(const std::string& value) {
        for (const auto part : std::views::split(value, ',')) {
            const std::string screen(part.begin(), part.end());
            const bool isName =
                !screen.empty() && std::isupper(static_cast<unsigned char>(screen[0])) &&
                std::ranges::all_of(screen, [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
            // An empty piece fails as well, so a doubled or trailing comma is refused.
            if (!isName) throw LayoutError("\"" + screen + "\" is no screen type's name, as MyPage.");
            screens_.push_back(screen);
        }
    }

    /// As the game reads them: an image's picture and a button's normal one, unless it is a placeholder or an icon
    /// laid on a frame.
    std::vector<std::string> pictures() const {
        std::vector<std::string> pictures;
        // Puts a container's contents directly behind it, so the pictures are listed in the order
        // of the layout.
        std::vector<const Object*> all;
        for (std::size_t index = 0; index < parts_.size(); ++index) {
            all.push_back(&parts_[index]);
            if (const auto contents = contents_.find(index); contents != contents_.end()) {
                for (const Object& part : contents->second) all.push_back(&part);
            }
        }
        for (const Object* each : all) {
            const Object& part = *each;
            // The "item" form always sets this key, with an empty string if need be, so no item
            // contributes a picture.
            if (part.contains("frameImage")) continue;
            for (const char* key : {"imageName", "imgNormal"}) {
                const auto found = part.find(key);
                if (found == part.end() || !std::holds_alternative<std::string>(found->second)) continue;
                const std::string& picture = std::get<std::string>(found->second);
                if (picture.empty() || picture.find("%PLACEHOLDER") != std::string::npos) continue;
                // Lists each picture once, at its first appearance.
                if (std::ranges::find(pictures, picture) == pictures.end()) pictures.push_back(picture);
            }
        }
        return pictures;
    }

    void addFrame(const std::string& picture, const std::optional<std::string>& title) {
        root_["isPopup"] = 1.0;
        // Goes through the parser and partOf() like a written line, so a frame's name is looked up
        // and checked in the same way.
        LayoutLine frame = LayoutLine::parse("panel 0,0 anchor=bottom-left " + picture);
        frame.tag = kBackgroundTag;
        // Without a size in the header, 1x1 means the whole parent. partOf() gets no parent size
        // below, so it leaves this as fractions.
        frame.size = size_.value_or(Pair{1, 1});
        parts_.push_back(partOf(frame, std::nullopt));
        if (!title) return;
        // As in the template, layout/common/popup_empty.json.
        LayoutLine ribbon = LayoutLine::parse("image 0.5,-72 title");
        LayoutLine label = LayoutLine::parse("text 0.5,-70 size=28 color=white");
        label.text = title;
        // With a known height of 800, the -72 becomes 728; without a size it stays -72 for the
        // game to work out.
        parts_.push_back(partOf(ribbon, size_));
        parts_.push_back(partOf(label, size_));
    }

    /// Remembers a tagged part's name, which must be new to the layout, and a repeated part's count of copies.
    void name(const LayoutLine& line, const Grid& grid) {
        // A part without a tag is not recorded, so a sibling cannot refer to it either.
        if (!line.tag) return;
        if (line.name == "size" || line.name == "path")
            throw LayoutError("The name \"" + line.name + "\" is kept for the layout's own " + line.name + ".");
        const std::string count = line.name + "Count";
        // A repeated "slot" also claims "slotCount", so both must be free. A part that does not
        // repeat claims only its own name.
        if (isTaken(line.name) || (grid.count() > 1 && isTaken(count)))
            throw LayoutError("Another part of this layout is already called \"" + line.name + "\".");
        // Records the first copy's tag; the others follow from it and the count.
        tags_.emplace_back(line.name, *line.tag);
        if (grid.count() > 1) counts_.emplace_back(count, grid.count());
    }

    /// `below=name` and the like name a part above this line, which the game knows by its tag.
    void linkSiblings(LayoutLine& line) const {
        for (const char* key : {"below", "above", "after", "before"}) {
            const auto option = line.options.find(key);
            if (option == line.options.end()) continue;
            // Only parts already added are in tags_, which is why a reference cannot point
            // forward. If "title" has tag 12, below=title becomes below=12.
            const auto found = std::ranges::find(tags_, option->second, &std::pair<std::string, int>::first);
            if (found == tags_.end()) throw LayoutError("No part above this one is called \"" + option->second + "\".");
            option->second = std::to_string(found->second);
        }
    }

    bool isTaken(const std::string& name) const {
        return std::ranges::count(tags_ | std::views::keys, name) +
                   std::ranges::count(counts_ | std::views::keys, name) >
               0;
    }

    void addChild(LayoutLine& line) {
        // Contents of a container are nested in it, so it needs no tag, whereas other children
        // find their parent through its tag.
        if (isContainer(*parent_)) return addContent(line);
        if (isPopup_) throw LayoutError("The parts of a popup cannot have children.");
        if (!parent_->tag) throw LayoutError("The part above needs a tag to be a parent.");
        // The parent's tag would name only the first of its copies.
        if (isParentRepeated_) throw LayoutError("A repeated part cannot be a parent.");
        // The first child sets the limit and a shallower one lowers it: under a parent at 0,
        // children at 4 and then 2 pass, but another at 4 is refused.
        if (line.indent > childIndent_.value_or(line.indent)) throw LayoutError("Parts nest only one level deep.");
        childIndent_ = line.indent;
        // A side of 1 or less may be a fraction that could not be resolved, or the 0 of a
        // container that fits its children. The child's own fractions are then left for the game.
        const bool isSizeKnown = parent_->size && parent_->size->x > 1 && parent_->size->y > 1;
        linkSiblings(line);
        const Grid grid = gridOf(line);
        Object part = partOf(line, isSizeKnown ? parent_->size : std::nullopt);
        name(line, grid);
        // Set before copiesOf(), so that each copy carries it.
        part["parent"] = static_cast<double>(*parent_->tag);
        std::ranges::move(copiesOf(part, grid), std::back_inserter(parts_));
    }

    /// A part of a column, row or grid, which goes into its container's own list: the container works its place
    /// out along its axis (both ways in a grid), and the game lays it out once the part's size is known.
    void addContent(LayoutLine& line) {
        if (line.indent > childIndent_.value_or(line.indent)) throw LayoutError("Parts nest only one level deep.");
        if (isContainer(line)) throw LayoutError("A column, row or grid cannot hold another.");
        for (const char* key : {"below", "above", "after", "before"}) {
            if (line.options.contains(key))
                throw LayoutError(std::string("A part of a column, row or grid takes its place from it, not ") + key +
                                  "=.");
        }
        childIndent_ = line.indent;
        const bool isSizeKnown = parent_->size && parent_->size->x > 1 && parent_->size->y > 1;
        // The flag makes gridOf() accept a bare count and refuse a step.
        const Grid grid = gridOf(line, true);
        Object part = partOf(line, isSizeKnown ? parent_->size : std::nullopt);
        name(line, grid);
        // The container is still the last entry of parts_, because its contents go into contents_
        // and other parts are appended only once a new top-level line arrives.
        auto& contents = contents_.at(parts_.size() - 1);
        // Does not use copiesOf(), which would demand places in points. Only the tags differ: with
        // tag 20 and repeat=3 they are 20, 21 and 22.
        for (int index = 0; index < grid.count(); ++index) {
            Object copy = part;
            if (line.tag) copy["tag"] = static_cast<double>(*line.tag + index);
            contents.push_back(std::move(copy));
        }
    }

    bool isPopup_;
    std::optional<Pair> size_;
    std::vector<std::string> paths_;
    Object root_;
    // Only ever appended to. Inserting or removing in the middle would break the indices that
    // contents_ uses as keys.
    std::vector<Object> parts_;
    /// The parts of each container, by its index in `parts_`.
    std::map<std::size_t, std::vector<Object>> contents_;
    // In the order of the source, each name with the tag of its first copy.
    std::vector<std::pair<std::string, int>> tags_;
    std::vector<std::pair<std::string, int>> counts_;
    std::vector<std::string> screens_;
    bool isParentRepeated_ = false;
    /// The last top-level part.
    std::optional<LayoutLine> parent_;
    // Empty until the current parent has a child.
    std::optional<std::size_t> childIndent_;
};

}  // namespace

CompiledLayouts compileLayouts(std::string_view source) {
    CompiledLayouts result;
    std::vector<Layout> layouts;
    int number = 0;
    for (const auto text : std::views::split(source, '\n')) {
        ++number;
        // Caught per line, so one faulty line does not stop the rest and a single run reports all
        // the LayoutErrors it meets. Other exceptions leave the function.
        try {
            LayoutLine line = LayoutLine::parse({text.begin(), text.end()});
            if (line.kind == "layout" || line.kind == "popup") {
                layouts.emplace_back(line);
            } else if (!line.kind.empty()) {
                // Blank kinds never get here, so empty lines may stand before the first header.
                if (layouts.empty()) throw LayoutError("A part must follow a \"layout\" or \"popup\" header.");
                layouts.back().add(std::move(line));
            }
        } catch (const LayoutError& error) {
            result.faults.push_back({number, error.what()});
        }
    }
    // Runs even if faults were recorded. The files then lack the faulty lines, so a caller must
    // look at the faults before using them.
    for (const Layout& layout : layouts) layout.writeTo(result);
    return result;
}

}  // namespace content
