#pragma once

#include "Models/News/NewsModel.h"
#include "engine/ui/TableView.h"

/// One notice in the list. A tap marks it read and opens its page.
class NewsCell final : public engine::TableViewCell {
public:
    /// The row takes taps only within `window`, the table that clips it.
    static NewsCell* create(NewsModel* news, Node* window) { return engine::make<NewsCell>(news, window); }
    NewsCell(NewsModel* news, Node* window) : news_(news), window_(window) {}
    bool init() override;

private:
    bool isRead() const;
    void updateNotRead();
    void open();

    RefPtr<NewsModel> news_;
    Node* window_;
};
