#pragma once

#include "UtilClasses/Prelude.h"
#include "engine/ui/TableView.h"

class PresentModel;

/// What the rows of the present box and of its history share: an item's icon and name, a description, the arrival date.
class PresentRow : public engine::TableViewCell {
public:
    static std::string formatDate(int time);
    /// Empty for an item that the masters lack.
    static std::string getItemName(const PresentModel& present);

    /// Fills in everything that both kinds of row show.
    void setPresent(const PresentModel& present);
    /// A count below 1 is left out.
    void setName(const std::string& name, int count);
    /// Goes under the name, so set that first.
    void setDescription(const std::string& description);
    void setItemIcon(Node* icon);
    void setReceiveDate(const std::string& date);

protected:
    /// The layout names its parts as `layout::presentbox::Cell` does, and sits in the middle of the row.
    bool initWithLayout(const char* path, Size size);
};
