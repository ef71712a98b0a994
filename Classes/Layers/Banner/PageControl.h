#pragma once

#include "BaseClasses/BaseSprite.h"
#include "engine/scene/Layer.h"

/// A row of dots, one for each page, which its layout places and names the pictures of. A single page gets none.
class PageControl final : public engine::Layer {
public:
    static PageControl* create() { return engine::make<PageControl>(); }
    bool init() override;

    void setNumberOfPages(int count);
    void setCurrentPage(int page);

private:
    std::vector<BaseSprite*> dots_;
};
