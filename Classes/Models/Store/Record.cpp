#include "Models/Store/Record.h"

std::vector<int> intsFrom(const VariantList& list, std::string_view key) {
    std::vector<int> numbers;
    for (const Variant& element : list) numbers.push_back(key.empty() ? element.asInt() : getInt(element.asMap(), key));
    return numbers;
}

std::string pathFrom(const VariantMap& entry, std::string_view key, const std::string& folder) {
    const std::string file = getString(entry, key);
    return file.empty() ? file : folder + "/" + file;
}
