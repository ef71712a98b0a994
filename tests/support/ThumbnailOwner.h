#pragma once

#include "BaseClasses/CustomPageView.h"
#include "BaseClasses/KRTPageView.h"
#include "BaseClasses/ThumbnailPageView.h"
#include "Models/Item/BaseItemModel.h"
#include "engine/scene/Sprite.h"

/// A screen with a grid of `count` thumbnails of one picture. A thumbnail's tag is `kFirstTag` plus its index.
class ThumbnailOwner : public engine::Node, public ThumbnailPageViewDelegate {
public:
    static constexpr int kFirstTag = 5000;

    /// Twenty thumbnails of 88 x 104 fit a page: four of the five rows asked for.
    ThumbnailOwner(int count, const std::string& picture) : count(count), item_(engine::make<BaseItemModel>()) {
        item_->setThumbnailImagePath(picture);
        grid = ThumbnailPageView::create({{"height", 480},
                                          {"pageView_width", 640},
                                          {"pageView_height", 480},
                                          {"thumbnail_width", 88.4},
                                          {"thumbnail_height", 104},
                                          {"max_rows", 5}},
                                         this);
        addChild(grid);
        grid->refreshPageView();
    }

    KRTPageView* pager() const { return grid->getPageView()->getPageView(); }

    int getThumbnailCount() override { return count; }
    BaseItemModel* getThumbnailModel(int) override { return item_; }
    void pageChanged(long) override { grid->loadAndRelease(); }
    Node* getThumbnailAtIndex(int index) override {
        Node* thumbnail = engine::Sprite::create(item_->getThumbnailImagePath());
        thumbnail->setTag(kFirstTag + index);
        return thumbnail;
    }

    int count;
    ThumbnailPageView* grid;

private:
    RefPtr<BaseItemModel> item_;
};
