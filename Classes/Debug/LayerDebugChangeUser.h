#pragma once

#include "Debug/LayerDebugBase.h"
#include "engine/ui/TableView.h"

class KRTTableView;
namespace engine {
class Label;
}

/// The list of test users. Choosing one makes the game forget its device id and its cached answers, so that after
/// "Main" it starts as that user.
class LayerDebugChangeUser : public LayerDebugBase,
                             public engine::TableViewDataSource,
                             public engine::TableViewDelegate {
public:
    /// The identity that draws a new one at each choice.
    static constexpr char kRandomUuid[] = "random";

    static LayerDebugChangeUser* create() { return engine::make<LayerDebugChangeUser>(); }
    /// The stored users, after the default one: each a "name" and a "uuid".
    static VariantList getUsers();

    bool init() override;

    Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
    int numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}

private:
    /// The stored index, or 0, stored anew, when it names no user.
    int selectedIndex() const;

    KRTTableView* tableView_ = nullptr;
    VariantList users_;
    engine::Label* selectedUserLabel_ = nullptr;
};
