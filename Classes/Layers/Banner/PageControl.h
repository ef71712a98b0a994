#pragma once

#include "BaseClasses/BaseSprite.h"
#include "engine/scene/Layer.h"

/// A row of dots, one for each page. A single page gets none.
class PageControl final : public engine::Layer {
public:
    static PageControl* create() { return engine::make<PageControl>(); }
    bool init() override;

    static std::vector<std::string> pictures();
    void setNumberOfPages(int count);
    void setCurrentPage(int page);

private:
    std::vector<BaseSprite*> dots_;
};
