#include "tools/content/Checker.h"

#include <nlohmann/json.hpp>

namespace content {
namespace {

using Json = nlohmann::json;

/// A whole path to one of the game's files, as opposed to an address, a pattern or a bare name.
bool isFilePath(const std::string& text) {
    return (text.ends_with(".png") || text.ends_with(".json") || text.ends_with(".plist")) &&
           text.find('/') != std::string::npos && text.find_first_of("{%:") == std::string::npos;
}

}  // namespace

void check(Catalogue& catalogue) {
    for (const auto& [path, product] : catalogue.products) {
        if (!path.ends_with(".json")) continue;
        const auto report = [&](const std::string& sentence) {
            catalogue.faults.push_back(product.origin + ": " + path + ": " + sentence);
        };
        try {
            const Json leaves = Json::parse(product.make()).flatten();
            for (const auto& [place, value] : leaves.items()) {
                if (value.is_string() && isFilePath(value) && !catalogue.products.contains(value)) {
                    report(place + " names " + value.get<std::string>() + ", which nothing makes.");
                }
            }
        } catch (const Json::exception& error) {
            report(error.what());
        }
    }
}

}  // namespace content
