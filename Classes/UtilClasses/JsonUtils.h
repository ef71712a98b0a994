#pragma once

#include "UtilClasses/Prelude.h"

/// The bridge between JSON and variants. Every number is read as a double, and of two members with one name the first
/// counts. Whatever is missing, malformed or has the other kind of root reads as empty.
class JsonUtils {
public:
    static VariantMap getMapFromFilePath(const std::string& path);
    static VariantList getVectorFromFilePath(const std::string& path);
    static VariantMap getMapFromJsonString(const std::string& text);

    /// Compact JSON, with reals in the "%g" form that the server expects.
    static std::string getStringFromMap(const VariantMap& map);
    static std::string getStringFromList(const VariantList& list);
};
