#pragma once

#include "UtilClasses/Prelude.h"
#include "engine/ui/Menu.h"

/// A menu in which one item is the chosen one and keeps its pressed look. The finger may slide across the items.
class RadioMenu : public engine::Menu {
public:
    template <class... Items>
    static RadioMenu* create(Items*... items) {
        return createWithArray({items...});
    }
    static RadioMenu* createWithItem(engine::MenuItem* item) { return createWithArray({item}); }
    static RadioMenu* createWithArray(const std::vector<engine::MenuItem*>& items);

    /// Makes the item the chosen one; the caller gives it its pressed look.
    void setSelectedItem_(engine::MenuItem* item) { selectedItem_ = item; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    RefPtr<engine::MenuItem> pressedItem_;
};
