/*
 * Walks a pugixml document recursively and builds a tree of Variants from it. Both public
 * functions go through `parse`, which hands the root dictionary to a `Reader`. A malformed element
 * sets a flag in the reader instead of ending the walk at once, and `parse` drops the whole result
 * if the flag is set.
 */
#include "engine/base/PropertyList.h"

#include <pugixml.hpp>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// Bounds the recursion. The root is at depth 0, so an element at 64 is still read and one at 65
// fails.
constexpr int kMaxDepth = 64;

/// Turns elements into values, and remembers whether any was malformed.
class Reader {
public:
    Variant readValue(pugi::xml_node element, int depth) {
        const std::string_view kind = element.name();
        if (depth > kMaxDepth) return fail();
        if (kind == "dict") return readDictionary(element, depth);
        if (kind == "array") return readArray(element, depth);
        if (kind == "integer") return element.text().as_llong();
        if (kind == "real") return element.text().as_double();
        if (kind == "true" || kind == "false") return kind == "true";
        if (kind == "string" || kind == "data" || kind == "date") return element.text().get();
        return fail();
    }

    bool hasFailed() const { return hasFailed_; }

private:
    Variant fail() {
        hasFailed_ = true;
        return {};
    }

    Variant readDictionary(pugi::xml_node element, int depth) {
        VariantMap map;
        // Keys and values alternate as siblings, so each step skips two. A last key without a
        // value passes on an empty node, whose empty name makes `readValue` fail. Of two equal
        // keys, the later wins.
        for (pugi::xml_node key = element.first_child(); key; key = key.next_sibling().next_sibling()) {
            if (std::string_view(key.name()) != "key") return fail();
            map[key.text().get()] = readValue(key.next_sibling(), depth + 1);
        }
        return map;
    }

    Variant readArray(pugi::xml_node element, int depth) {
        VariantList list;
        for (pugi::xml_node item : element.children()) list.push_back(readValue(item, depth + 1));
        return list;
    }

    bool hasFailed_ = false;
};

VariantMap parse(std::string_view xml, const char* source) {
    pugi::xml_document document;
    if (document.load_buffer(xml.data(), xml.size())) {
        Reader reader;
        // Without a plist or a dict this is an empty node, which fails as an unknown element does.
        Variant root = reader.readValue(document.child("plist").child("dict"), 0);
        if (!reader.hasFailed()) return std::move(root.editMap());
    }
    logError("Not a property list: %s", source);
    return {};
}

}  // namespace

VariantMap parsePropertyList(std::string_view xml) {
    return parse(xml, "text in memory");
}

VariantMap readPropertyList(const std::string& path) {
    return parse(FileUtils::getStringFromFile(path), path.c_str());
}

}  // namespace engine
