/*
 * Compares what a scan of the game's code found with the products of the catalogue, and adds a
 * sentence to the catalogue's faults for each mismatch. A text from the code is first looked for
 * among the rows of the composed paths; a row's holes are turned into lists of values, each
 * combination is filled into the pattern, and the result is looked up among the products. Rows
 * that no text used can be reported only after the texts, since the texts mark them. Ids and tags
 * follow, read from JSON products that are parsed on first need and then kept.
 */
#include "tools/content/CodeChecker.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <set>

#include "tools/content/CodeScanner.h"

namespace content {
namespace {

using Json = nlohmann::json;

// The place given for faults that lie in the table itself and not at a line of the scanned code.
constexpr char kTable[] = "tools/content/ComposedPaths.cpp";
// Compared by case and only at the end of a path. A path with an ending that is not listed here is
// treated by isMade as a folder or the start of a name, so a product with a longer name would
// satisfy it.
const std::vector<std::string> kExtensions = {".png", ".jpg", ".json", ".plist", ".ssbp", ".wav",
                                              ".ogg", ".mp4", ".ccz",  ".ttf",   ".txt"};

bool hasExtension(const std::string& path) {
    return std::ranges::any_of(kExtensions, [&](const std::string& end) { return path.ends_with(end); });
}

/// The words of a list such as "on|off".
std::vector<std::string> wordsOf(const std::string& list) {
    std::vector<std::string> words;
    // The `<=` lets an empty last word through: "on|off" gives "on" and "off", "on|" gives "on"
    // and "", and an empty list gives one empty word.
    for (std::size_t start = 0, bar; start <= list.size(); start = bar + 1) {
        bar = std::min(list.find('|', start), list.size());
        words.push_back(list.substr(start, bar - start));
    }
    return words;
}

bool isLayout(const std::string& path) {
    return (path.starts_with("layout/") || path.starts_with("popups/")) && path.ends_with(".json");
}

/// A string and the pieces that fill its holes, in order, as printf would write them.
struct Pattern {
    // Always one longer than `holes`: texts[i] stands before holes[i], and the last text after the
    // last hole. Either may be empty.
    std::vector<std::string> texts;
    std::vector<std::string> holes;

    explicit Pattern(const std::string& pattern) {
        static const std::regex kHole(R"(%(0\d+)?[ds])");
        texts.emplace_back();
        // The pair {-1, 0} yields the text before a match and then the match itself, in turn:
        // "ui/%s_%02d.png" comes as "ui/", "%s", "_", "%02d", ".png". Each hole opens a new text,
        // so a pattern that ends in a hole still gets its empty last text.
        for (std::sregex_token_iterator piece(pattern.begin(), pattern.end(), kHole, {-1, 0}), end; piece != end;
             ++piece) {
            const std::string text = *piece;
            if (std::regex_match(text, kHole)) {
                holes.push_back(text);
                texts.emplace_back();
            } else {
                texts.back() += text;
            }
        }
    }

    /// A null value is any: the result is then a regular expression.
    std::string fill(const std::vector<const std::string*>& values, bool asExpression) const {
        static const std::regex kSpecial(R"([.^$|()\[\]{}*+?\\])");
        const auto literal = [&](const std::string& text) {
            // Puts a backslash before each special character, so that the dot of ".png" matches
            // only a dot.
            return asExpression ? std::regex_replace(text, kSpecial, R"(\$&)") : text;
        };
        // `values` needs an entry for each hole; checkRow compares the counts before it calls
        // this.
        std::string result = literal(texts[0]);
        for (std::size_t i = 0; i < holes.size(); ++i) {
            const std::string& hole = holes[i];
            if (!values[i]) {
                // The ".+" of a text hole also runs across slashes, so it can stand for several
                // folders.
                result += hole.ends_with('d') ? R"(\d+)" : ".+";
            } else if (hole.ends_with('d') && !values[i]->empty() && std::isdigit(values[i]->front())) {
                // The hole serves as the printf format, which is sound because it matched kHole
                // and ends in `d`: "7" in "%03d" becomes "007". A value that does not begin with a
                // digit goes in as it is, even into a number's hole.
                char number[32];
                std::snprintf(number, sizeof number, hole.c_str(), std::stoi(*values[i]));
                result += literal(number);
            } else {
                result += literal(*values[i]);
            }
            result += literal(texts[i + 1]);
        }
        return result;
    }
};

// Serves one scan. It keeps references to the catalogue and both tables, which must outlive it,
// and copies the product paths once, so products added later are not seen by isMade.
class CodeChecker {
public:
    CodeChecker(Catalogue& catalogue, const std::vector<ComposedPath>& composed, const std::vector<CatalogueIds>& ids)
        : catalogue_(catalogue), composed_(composed), ids_(ids) {
        for (const auto& [path, product] : catalogue.products) {
            // A path that exists only below these folders counts as not made when the code names
            // it. masterAt still reads such a file, since it asks the catalogue directly.
            if (path.starts_with("draft/") || path.starts_with("web/")) continue;
            products_.insert(path);
            // Only the topmost folder: "images/ui/a.png" adds "images". isPath compares the same
            // first part.
            if (path.find('/') != path.npos) folders_.insert(path.substr(0, path.find('/')));
        }
    }

    void check(const CodeNames& names) {
        // Set before any row is checked, because addPassedValues reads the arguments through it.
        names_ = &names;
        for (const ComposedText& text : names.texts) {
            if (isPath(text.pattern) || isFileName(text.pattern)) checkText(text);
        }
        for (const ComposedPath& row : composed_) {
            // Rows are told apart by address, so two rows with the same pattern and file are each
            // tracked on their own.
            if (!usedRows_.contains(&row)) {
                fault(kTable, row.pattern + " is listed for " + row.where + ", which does not compose it.");
            }
        }
        for (const CatalogueIds& ids : ids_) checkIds(ids, names);
        for (const TagLookup& lookup : names.tags) checkTag(lookup);
    }

private:
    void fault(const std::string& place, const std::string& sentence) {
        catalogue_.faults.push_back(place + ": " + sentence);
    }

    /// Only the characters of a path, a slash, and either a file's extension or a folder of the content.
    bool isPath(const std::string& text) const {
        static const std::regex kPath(R"([A-Za-z0-9_./%-]*/[A-Za-z0-9_./%-]*)");
        if (!std::regex_match(text, kPath)) return false;
        // "ui/%s.png" passes by its extension, "ui/%s" only if some product lies below "ui". This
        // keeps ordinary strings with a slash, such as "and/or", out of the check.
        return hasExtension(text) || folders_.contains(text.substr(0, text.find('/')));
    }

    /// A file's name, or the end of one, as a path without its folder.
    static bool isFileName(const std::string& text) {
        // No slash is allowed, and the first character may not be a dot, so a lone ".png" is no
        // file name while "_%d.png" is one.
        static const std::regex kName(R"([A-Za-z0-9_%-][A-Za-z0-9_.%-]*)");
        return std::regex_match(text, kName) && hasExtension(text);
    }

    /// A file; or, without a file's extension, a folder or the start of a file's name that the code completes.
    bool isMade(const std::string& path) const {
        if (products_.contains(path)) return true;
        if (hasExtension(path)) return false;
        // The set is sorted, so products that start with `path` directly follow the position where
        // it would stand. Looking at that one neighbour is enough: for "ui/ic", "ui/icon.png"
        // comes right after.
        const auto next = products_.lower_bound(path);
        return next != products_.end() && next->starts_with(path);
    }

    std::vector<const ComposedPath*> rowsFor(const ComposedText& text) const {
        std::vector<const ComposedPath*> rows;
        for (const ComposedPath& row : composed_) {
            // The pattern must be spelled exactly as the scan writes it: "%d" does not find a row
            // with "%02d". The file is relative to the scanned folder.
            if (row.pattern == text.pattern && row.where == text.place.file) rows.push_back(&row);
        }
        return rows;
    }

    void checkText(const ComposedText& text) {
        const std::vector<const ComposedPath*> rows = rowsFor(text);
        for (const ComposedPath* row : rows) {
            // The insertion comes first, so a row marked as unchecked still counts as used. It
            // succeeds once for each row, so values are checked only for the first place that
            // composes the pattern.
            if (usedRows_.insert(row).second && row->unchecked.empty()) checkRow(*row, text.place.text());
        }
        // A row settles the text, whatever its form. Without one, the file name is tested before
        // the holes, so "icon_%s.png" is reported for its lacking folder and not as unknown to the
        // table.
        if (!rows.empty()) return;
        if (isFileName(text.pattern)) {
            fault(text.place.text(), "names " + text.pattern +
                                         " without its folder; name the whole path there, so that it can be followed.");
        } else if (text.hasHoles) {
            fault(text.place.text(), "composes " + text.pattern + ", which the table of composed paths does not know.");
        } else if (!isMade(text.pattern)) {
            fault(text.place.text(), "names " + text.pattern + ", which nothing makes.");
        }
    }

    /// Null when the table's words for a hole make no sense, after a fault.
    std::optional<std::vector<std::string>> valuesOf(const std::string& hole, const ComposedPath& row,
                                                     const std::string& place) {
        static const std::regex kRange(R"((\d+)\.\.(\d+))");
        static const std::regex kArgument(R"((here:)?(->|\w+::)?\w+#\d+)");
        // Masters, keys and an optional condition, as in "data/items.json:icon|banner?kind=2". The
        // slash required before the first colon keeps a word such as "here:show#1" from matching.
        static const std::regex kMaster(R"(([^:]+/[^:]+):([^?]+)(\?([^=]+)=(.*))?)");
        std::smatch match;
        // Tried on the whole hole before it is split, because the keys of a master are separated
        // by the same bar as words.
        if (std::regex_match(hole, match, kMaster)) return valuesInMasters(match, place);
        std::vector<std::string> values;
        for (const std::string& word : wordsOf(hole)) {
            if (std::regex_match(word, kArgument)) {
                if (!addPassedValues(word, row, values)) return std::nullopt;
            } else if (std::regex_match(word, match, kRange)) {
                // Both ends are included: "3..5" gives 3, 4 and 5, and "5..3" gives nothing. The
                // numbers carry no zeros in front; the hole's own format adds them.
                for (int i = std::stoi(match[1]); i <= std::stoi(match[2]); ++i) values.push_back(std::to_string(i));
            } else {
                values.push_back(word);
            }
        }
        return values;
    }

    /// `match` holds the masters, the keys, and the key and value that choose rows.
    std::optional<std::vector<std::string>> valuesInMasters(const std::smatch& match, const std::string& place) {
        std::vector<std::string> values;
        const std::vector<std::string> keys = wordsOf(match[2]);
        for (const std::string& path : mastersLike(match[1])) {
            const Json* master = masterAt(path, place);
            if (!master) return std::nullopt;
            // The master is flattened, so each entry is a leaf with its full path, such as
            // "/7/icon". A slash inside a key is escaped by flatten, so the last slash does split
            // row from key.
            for (const auto& [where, value] : master->items()) {
                const std::string row = where.substr(0, where.rfind('/'));
                const std::string key = where.substr(where.rfind('/') + 1);
                const std::string outerKey = row.substr(row.rfind('/') + 1) + "/*";
                if (!std::ranges::count(keys, key) && !std::ranges::count(keys, outerKey)) continue;
                // The condition is read beside the leaf: with "?kind=2", the leaf "/7/icon" counts
                // only if "/7/kind" reads as "2". A missing key reads as empty text.
                if (match[3].matched && textOf(master->value(row + "/" + match[4].str(), Json())) != match[5]) continue;
                if (const std::string text = textOf(value); !text.empty()) values.push_back(text);
            }
        }
        return values;
    }

    /// The literals passed to a function, as "name#position"; with "here:", only in the file that composes the path.
    bool addPassedValues(const std::string& word, const ComposedPath& row, std::vector<std::string>& values) {
        const bool isHere = word.starts_with("here:");
        const auto passed = names_->arguments.find(isHere ? word.substr(5) : word);
        // `values` may already hold what earlier words of the hole gave, so only growth shows that
        // this word found something.
        const std::size_t before = values.size();
        if (passed != names_->arguments.end()) {
            for (const auto& [value, given] : passed->second) {
                if (isHere && given.file != row.where) continue;
                values.push_back(value);
                // Remembered so that a fault can point at the call that passed the literal and not
                // just at the line that composes the path. For a literal passed in several places,
                // the last one read stays.
                givenAt_[value] = given.text();
            }
        }
        if (values.size() > before) return true;
        fault(kTable, row.pattern + " takes the literals passed to " + word + ", but " +
                          (isHere ? row.where : std::string("the code")) + " passes none.");
        return false;
    }

    /// Empty for what names nothing: a blank, a negative id, an object.
    static std::string textOf(const Json& value) {
        if (value.is_string()) return value;
        // Zero is left out as well, as are fractions and booleans.
        if (value.is_number_integer() && value.get<int>() > 0) return std::to_string(value.get<int>());
        return {};
    }

    /// The path itself, or with a `*` in it, every file that it matches.
    std::vector<std::string> mastersLike(const std::string& path) const {
        if (path.find('*') == path.npos) return {path};
        const std::regex pattern(std::regex_replace(path, std::regex(R"(\*)"), "[^/]*"));
        std::vector<std::string> paths;
        std::ranges::copy_if(products_, std::back_inserter(paths),
                             [&](const std::string& product) { return std::regex_match(product, pattern); });
        return paths;
    }

    // Gives the master as a flat object from leaf path to value, or null after a fault. The
    // pointer stays valid while further masters are added, because a std::map does not move its
    // entries. A missing master is not remembered, so each reader of it adds its own fault.
    const Json* masterAt(const std::string& path, const std::string& place) {
        if (const auto found = masters_.find(path); found != masters_.end()) return &found->second;
        const auto product = catalogue_.products.find(path);
        if (product == catalogue_.products.end()) {
            fault(place, "the table of composed paths reads " + path + ", which nothing makes.");
            return nullptr;
        }
        return &(masters_[path] = Json::parse(product->second.make()).flatten());
    }

    void checkRow(const ComposedPath& row, const std::string& place) {
        const Pattern pattern(row.pattern);
        // Everything below uses one index for both lists, so unequal counts have to end here.
        if (row.holes.size() != pattern.holes.size()) {
            fault(kTable, row.pattern + " has " + std::to_string(pattern.holes.size()) + " holes, not " +
                              std::to_string(row.holes.size()) + ".");
            return;
        }
        std::vector<std::optional<std::vector<std::string>>> choices;
        for (const std::string& hole : row.holes) {
            if (hole == "*" || hole.starts_with('=')) {
                // An empty placeholder keeps `choices` in step with the holes; forEachCombination
                // treats these two forms before it looks at the choices.
                choices.emplace_back(std::vector<std::string>{});
            } else if (!choices.emplace_back(valuesOf(hole, row, place))) {
                return;
            }
        }
        std::vector<std::string> missing;
        // Points into `choices`, which must not change from here on. Null stands for any value.
        std::vector<const std::string*> values(row.holes.size());
        forEachCombination(row, choices, values, 0, [&] {
            // One open hole turns the whole path into an expression, to be matched against the
            // products. Otherwise the path is exact and a lookup is enough.
            const bool isOpen = std::ranges::count(values, nullptr) > 0;
            const std::string path = pattern.fill(values, isOpen);
            if (isOpen ? !matchesAny(path) : !isMade(path)) missing.push_back(path + givenAtOf(values));
        });
        if (missing.empty()) return;
        std::string list = missing[0];
        // Names at most three paths: with five missing, the list ends in "and 2 more".
        for (std::size_t i = 1; i < std::min<std::size_t>(missing.size(), 3); ++i) list += ", " + missing[i];
        if (missing.size() > 3) list += " and " + std::to_string(missing.size() - 3) + " more";
        fault(place, "composes " + row.pattern + ", and nothing makes " + list + ".");
    }

    /// Where the code passes one of the values, if it does.
    std::string givenAtOf(const std::vector<const std::string*>& values) const {
        for (const std::string* value : values) {
            if (const auto given = value ? givenAt_.find(*value) : givenAt_.end(); given != givenAt_.end())
                return " (given at " + given->second + ")";
        }
        return {};
    }

    // Fixes the holes from left to right and calls `visit` once for each full set of values: "a|b"
    // and "1..2" give four calls. A hole whose list is empty gives none.
    void forEachCombination(const ComposedPath& row,
                            const std::vector<std::optional<std::vector<std::string>>>& choices,
                            std::vector<const std::string*>& values, std::size_t hole,
                            const std::function<void()>& visit) {
        if (hole == row.holes.size()) return visit();
        if (row.holes[hole] == "*") {
            values[hole] = nullptr;
            return forEachCombination(row, choices, values, hole + 1, visit);
        }
        if (row.holes[hole].starts_with('=')) {
            // Holes count from 1, and "=1" repeats the value of the first: "%s/%s.png" with "a|b"
            // and "=1" gives "a/a.png" and "b/b.png" only. It has to name an earlier hole, since
            // later ones are not yet chosen for this combination.
            values[hole] = values.at(std::stoi(row.holes[hole].substr(1)) - 1);
            return forEachCombination(row, choices, values, hole + 1, visit);
        }
        for (const std::string& value : *choices[hole]) {
            values[hole] = &value;
            forEachCombination(row, choices, values, hole + 1, visit);
        }
    }

    bool matchesAny(const std::string& expression) const {
        // The optional tail accepts an expression that ends at a folder: "ui/\d+" matches
        // "ui/3/a.png". It does not complete a file's name, so "ui/\d+" does not match "ui/3.png".
        const std::regex pattern(expression + "(/.*)?");
        return std::ranges::any_of(products_, [&](const std::string& path) { return std::regex_match(path, pattern); });
    }

    void checkIds(const CatalogueIds& ids, const CodeNames& names) {
        const auto file = names.numbers.find(ids.where);
        if (file == names.numbers.end()) {
            fault(kTable, ids.where + " should name ids of " + ids.master + ", but there is no such file.");
            return;
        }
        const Json* master = masterAt(ids.master, kTable);
        if (!master) return;
        std::set<std::string> known;
        for (const auto& [where, value] : master->items()) {
            // Collects the key at any depth. Ids are compared as text, so 7 and "7" in the master
            // are the same id.
            if (where.substr(where.rfind('/') + 1) == ids.idKey) known.insert(textOf(value));
        }
        for (const auto& [name, constant] : file->second) {
            // Each non-negative number constant that the scan kept for the file is taken for an
            // id, so such a file should hold no other numbers.
            if (constant.value < 0 || known.contains(std::to_string(constant.value))) continue;
            fault(ids.where + ":" + std::to_string(constant.line),
                  name + " is " + std::to_string(constant.value) + ", which " + ids.master + " does not have.");
        }
    }

    const std::set<int>* tagsOf(const std::string& layout) {
        if (const auto found = tags_.find(layout); found != tags_.end()) return &found->second;
        const auto product = catalogue_.products.find(layout);
        // Null means that the layout is not in the catalogue. checkTag then stays silent, and the
        // path itself is left to checkText.
        if (product == catalogue_.products.end()) return nullptr;
        std::set<int>& tags = tags_[layout];
        // Kept in a variable because items() only refers to the object; looping over the items of
        // a temporary would read a destroyed one.
        const Json leaves = Json::parse(product->second.make()).flatten();
        for (const auto& [where, value] : leaves.items()) {
            if (where.ends_with("/tag") && value.is_number_integer()) tags.insert(value.get<int>());
        }
        return &tags;
    }

    void checkTag(const TagLookup& lookup) {
        // There is no return after this fault, so a bare number is also compared with the layouts
        // below.
        if (lookup.isBare) {
            fault(lookup.place.text(), "looks up part " + std::to_string(lookup.tag) +
                                           " by its number; name it, through its layout's header or a constant.");
        }
        if (lookup.layouts.empty()) return;
        std::string layouts;
        for (const std::string& layout : lookup.layouts) {
            const std::set<int>* tags = tagsOf(layout);
            // One layout that has the tag is enough, as a function may load several and the scan
            // does not tell which one is searched. A layout without known tags ends the check too.
            if (!tags || tags->contains(lookup.tag)) return;
            layouts += (layouts.empty() ? "" : " or ") + layout;
        }
        fault(lookup.place.text(), "looks up part " + std::to_string(lookup.tag) + ", which " + layouts +
                                       (lookup.layouts.size() > 1 ? " do" : " does") + " not have.");
    }

    Catalogue& catalogue_;
    const std::vector<ComposedPath>& composed_;
    const std::vector<CatalogueIds>& ids_;
    std::set<std::string> products_;
    std::set<std::string> folders_;
    // Addresses of rows in `composed_`, filled by checkText and read by check once the texts are
    // done.
    std::set<const ComposedPath*> usedRows_;
    const CodeNames* names_ = nullptr;
    /// For the values that a row takes from what the code passes to a function.
    std::map<std::string, std::string> givenAt_;
    std::map<std::string, Json> masters_;
    std::map<std::string, std::set<int>> tags_;
};

}  // namespace

void checkCode(Catalogue& catalogue, const fs::path& code, const std::vector<ComposedPath>& composed,
               const std::vector<CatalogueIds>& ids) {
    // The scan's result is a temporary that lives until check returns, which is as long as
    // `names_` is used.
    CodeChecker(catalogue, composed, ids).check(scanCode(code, isLayout));
}

}  // namespace content
