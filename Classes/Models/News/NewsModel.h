#pragma once

#include "Models/Store/Record.h"
#include "UtilClasses/ShownText.h"

/// A notice to every player. Its text is a web page named after its id.
class NewsModel final : public Ref {
public:
    void setDataFromMap(const VariantMap& entry) {
        setInfoId(getInt(entry, "info_id"));
        setInfoType(getInt(entry, "info_type"));
        setTitle(ShownText::cut(getString(entry, "title"), ShownText::kTitle));
        setStart(getInt(entry, "start"));
        setEnd(getInt(entry, "end"));
    }

    PROPERTY(int, InfoId, -1);
    /// The number of its icon.
    PROPERTY(int, InfoType, 1);
    PROPERTY(std::string, Title);
    PROPERTY(int, Start);
    PROPERTY(int, End);
};
