/*
 * Reads lists and single members of parsed data into plain values for records, where an empty
 * `key` means that the elements themselves are the values.
 */
#include "Models/Store/Record.h"

std::vector<int> intsFrom(const VariantList& list, std::string_view key) {
    std::vector<int> numbers;
    for (const Variant& element : list) numbers.push_back(key.empty() ? element.asInt() : getInt(element.asMap(), key));
    return numbers;
}

std::string pathFrom(const VariantMap& entry, std::string_view key, const std::string& folder) {
    const std::string file = getString(entry, key);
    // With folder "img", a file "a.png" gives "img/a.png"; an empty name stays empty, so callers
    // can test for it instead of getting "img/".
    return file.empty() ? file : folder + "/" + file;
}

std::vector<std::string> stringsFrom(const VariantList& list, std::string_view key) {
    std::vector<std::string> texts;
    for (const Variant& element : list)
        texts.push_back(key.empty() ? element.asString() : getString(element.asMap(), key));
    return texts;
}

std::string textFrom(const VariantMap& entry, std::string_view key) {
    const Variant& value = getValue(entry, key);
    return value.isString() ? value.asString() : std::string();
}
