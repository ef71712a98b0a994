/*
 * Turns the lines of an avatar source into master tables, sprite sheets with property lists,
 * thumbnails and a table of positions, all added to a catalogue. addAvatars passes each line to
 * Wardrobe::read, which either stores a category's thumbnail view or reads an item, drawing its
 * pieces and adding its thumbnail. Tables and sheets gather over all lines and are written by
 * finish, which must therefore come last. A thumbnail line affects only the items after it, since
 * an item looks up its view when it is read.
 */
#include "tools/content/Avatars.h"

#include <nlohmann/json.hpp>

#include "tools/content/SpriteSheet.h"

namespace content {
namespace {

using Json = nlohmann::json;
using Words = std::vector<std::string>;

constexpr char kCanvas[] = "640x520";
constexpr int kThumbnailSide = 152;
constexpr int kBackSlot = 2;
// Added to the id of a sold item to form its shop_id, so item 5 gets 10005. Unsold items have -1.
constexpr int kShopIdOffset = 10000;

/// What a category's thumbnails show of the canvas, and what they draw under the item.
struct View {
    // An SVG viewBox, here the middle 520 of the canvas's 640 across. It serves a category without
    // a thumbnail line, because looking one up in views_ creates this default.
    std::string box = "60 0 520 520";
    Words under;
};

/// The doll, the room and the garden have a sheet each: unpacking a single one would take too much memory at once.
int sheetOf(int selectionCategory) {
    constexpr int kFirstOfRoom = 8, kFirstOfGarden = 10;
    // Each comparison adds 0 or 1: category 7 gives 0, 8 and 9 give 1, and 10 gives 2.
    return (selectionCategory >= kFirstOfRoom) + (selectionCategory >= kFirstOfGarden);
}

class Wardrobe {
public:
    Wardrobe(Catalogue& catalogue, Pictures& pictures) : catalogue_(catalogue), pictures_(pictures) {}

    void read(const std::string& line, const std::string& origin) {
        // Begins with one empty clause, so that back() exists for the first word. "a b + c + d e"
        // becomes the head "a b" and the pieces "c" and "d e".
        std::vector<Words> clauses(1);
        for (const std::string& word : wordsOf(line))
            word == "+" ? void(clauses.emplace_back()) : clauses.back().push_back(word);
        const Words& head = clauses.front();
        if (head.at(0) == "thumbnail") {
            views_[std::stoi(head.at(1))] = {head.at(2), {head.begin() + 3, head.end()}};
        } else {
            readItem(head, std::span(clauses).subspan(1), origin);
        }
    }

    void finish(const std::string& origin) {
        for (const auto& [name, rows] : masters_.items())
            catalogue_.add("avatar/json/" + name + ".json", origin, rows.dump());
        std::string recipes;
        // Numbers count the sheets in use, not their keys: with only sheets 0 and 2, the latter
        // becomes texture1.
        for (int number = 0; const auto& [key, sheet] : sheets_) {
            const std::string name = "texture" + std::to_string(number++);
            // The recipe is part of the key, so a changed sheet is made anew. The function holds
            // its own shared pointer, which keeps the sheet alive after the Wardrobe is gone.
            catalogue_.addCached("avatar/texture/" + name + ".pvr.ccz", origin, "texture" + sheet->recipe(),
                                 [sheet = sheet] { return sheet->texture(); });
            // The same sheet at twice the pixels each way, which the property list of the first serves too.
            Catalogue dense;
            dense.addCached("avatar/texture/" + name + ".pvr.ccz", origin,
                            "texture at " + std::to_string(kDensity) + sheet->recipe(),
                            [sheet = sheet] { return sheet->texture(kDensity); });
            catalogue_.densePictures.insert(dense.products.begin(), dense.products.end());
            // The list contains the texture's file name, so the name belongs in the key: a sheet
            // can be renumbered without its recipe changing.
            catalogue_.addCached("avatar/texture/" + name + ".plist", origin, name + sheet->recipe(),
                                 [sheet = sheet, name] { return sheet->propertyList(name + ".pvr.ccz"); });
            recipes += sheet->recipe();
        }
        // Covers all sheets at once, so its key joins the recipes of them all.
        catalogue_.addCached("avatar/json/position.json", origin, "positions" + recipes, [sheets = sheets_] {
            Json positions;
            for (const auto& [key, sheet] : sheets) {
                for (const auto& [name, box] : sheet->origins()) positions[name] = {{"l", box.x}, {"t", box.y}};
            }
            return positions.dump();
        });
    }

private:
    void readItem(const Words& head, std::span<const Words> pieces, const std::string& origin) {
        const int id = std::stoi(head.at(0));
        Variables settings = argumentsIn(std::span(head).subspan(2));
        const auto number = [&](const char* key, int fallback) {
            return settings.contains(key) ? std::stoi(settings[key]) : fallback;
        };
        // Without a setting, the category is the hundreds and thousands digits of the id: 120345 /
        // 100 is 1203, and % 100 leaves 3.
        const int category = number("category", id / 100 % 100);
        const bool isSold = number("gold", 0) + number("points", 0) > 0;
        const std::string description = settings.contains("text") ? settings["text"] : head.at(1) + "です。";
        const bool isKeepsake = !isSold && settings.contains("text");
        masters_["avatar_item"].push_back({
            {"item_id", id},
            {"item_name", head.at(1)},
            {"description", description},
            {"shop_description", description},
            {"delete_message", isKeepsake ? "ショップでは手に入らないアバターです。" : ""},
            {"thumbnail_image", head[0] + ".png"},
            {"frame_image", "frame.png"},
            {"category_selection_id", category},
            {"charm_value", number("charm", 0)},
            {"character_id", number("character", -1)},
            {"shop_id", isSold ? id + kShopIdOffset : -1},
            {"gold_price", number("gold", 0)},
            {"point_price", number("points", 0)},
            {"has_null_layer", int{settings.contains("hides")}},
        });
        // The avatar shop's window, when the item keeps off its shelves at some time.
        for (const char* key : {"shop_start", "shop_end"}) {
            if (settings.contains(key)) masters_["avatar_item"].back()[key] = number(key, 0);
        }
        if (settings.contains("hides"))
            masters_["null_layer"].push_back({{"item_id", id}, {"category_drawing_id", number("hides", 0)}});

        const View& view = views_[category];
        // What lies under the item opens the front, so the pieces are painted over it. Back layers
        // are gathered apart and come before all of this in the thumbnail.
        std::string back, front = view.under.empty() ? "" : draw("", view.under).svg;
        std::vector<std::vector<Pictures::Picture>> groups;
        // Pieces are numbered from ten times the item's id, frames and back layers included. Item
        // 12 has 120 to 129, and an eleventh piece would take 130, the first of item 13.
        for (int materialId = id * 10; const Words& piece : pieces) {
            const Pictures::Picture picture = draw(std::to_string(materialId) + ".png", std::span(piece).subspan(1));
            // A frame joins the group of the piece before it and stays out of the thumbnail, which
            // shows just the piece itself.
            if (piece[0] == "frame") {
                addFrame(picture.path, settings["animation"]);
                groups.back().push_back(picture);
            } else {
                piece[0] == "back" ? addBackLayer(materialId) : addMaterial(materialId, id, std::stoi(piece[0]));
                (piece[0] == "back" ? back : front) += picture.svg;
                groups.push_back({picture});
            }
            ++materialId;
        }
        auto& sheet = sheets_[sheetOf(category)];
        if (!sheet) sheet = std::make_shared<SpriteSheet>();
        for (auto& group : groups) sheet->add(std::move(group));
        addThumbnail("avatar/thumbnail/" + head[0] + ".png", origin, view.box, back + front);
    }

    Pictures::Picture draw(const std::string& name, std::span<const std::string> part) {
        Words recipe{name, kCanvas};
        recipe.insert(recipe.end(), part.begin(), part.end());
        // Several of these go into one thumbnail, so their ids must differ.
        return pictures_.draw(recipe, name + "-");
    }

    void addMaterial(int materialId, int itemId, int slot) {
        masters_["avatar_material"].push_back({{"material_id", materialId},
                                               {"item_id", itemId},
                                               {"category_drawing_id", slot},
                                               {"avatar_image", std::to_string(materialId) + ".png"}});
    }

    Json& lastMaterial() {
        // Right after a back layer the last row is that layer's own, so a frame that follows
        // animates the back layer and not the piece in front.
        if (masters_["avatar_material"].empty()) throw std::runtime_error("A back layer or frame must follow a piece.");
        return masters_["avatar_material"].back();
    }

    /// It belongs to no item, or it would make its item a set.
    void addBackLayer(int materialId) {
        lastMaterial()["has_back_layer"] = 1;
        masters_["back_layer"].push_back(
            {{"material_id", lastMaterial()["material_id"]}, {"back_layer_material_id", materialId}});
        // Has to come last, because it adds a row and lastMaterial() would then no longer return
        // the piece that owns this layer.
        addMaterial(materialId, -1, kBackSlot);
    }

    void addFrame(const std::string& name, const std::string& timing) {
        Json& animations = masters_["animation"];
        // Only the first frame of a material adds an animation row, starting with the timing. Each
        // frame then appends its path, so timing "t" with frames a and b ends as "t,a,b".
        if (!lastMaterial().contains("has_animation")) {
            lastMaterial()["has_animation"] = 1;
            animations.push_back(
                {{"material_id", lastMaterial()["material_id"]}, {"animation_type", 1}, {"info", timing}});
        }
        animations.back()["info"].get_ref<std::string&>() += "," + name;
    }

    void addThumbnail(const std::string& path, const std::string& origin, const std::string& box,
                      const std::string& layers) {
        const std::string svg =
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox=")" + box + "\">" + layers + "</svg>";
        // The drawing and the side length form the key, so a change to either makes a new picture.
        catalogue_.addCached(path, origin, svg + std::to_string(kThumbnailSide),
                             [svg] { return Raster(svg, kThumbnailSide, kThumbnailSide).png(); });
    }

    Catalogue& catalogue_;
    Pictures& pictures_;
    std::map<int, View> views_;
    // These two get a file even when no item adds a row. The other tables come into being with
    // their first push_back, which turns a null value into an array.
    Json masters_ = {{"back_layer", Json::array()}, {"null_layer", Json::array()}};
    std::map<int, std::shared_ptr<SpriteSheet>> sheets_;
};

}  // namespace

void addAvatars(Catalogue& catalogue, Pictures& pictures, const Source& source) {
    Wardrobe wardrobe(catalogue, pictures);
    source.forEachLine(catalogue, [&](const std::string& line, const std::string& origin) {
        // Constants are replaced before the line is split into words.
        wardrobe.read(pictures.withConstants(line), origin);
    });
    wardrobe.finish(source.name);
}

}  // namespace content
