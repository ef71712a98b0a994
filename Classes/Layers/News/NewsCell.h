#pragma once

#include "Models/News/NewsModel.h"
#include "engine/ui/TableView.h"

/// One notice in the list. A tap marks it read and opens its page.
class NewsCell final : public engine::TableViewCell {
public:
    /// The row takes taps only within `window`, the table that clips it.
    static NewsCell* create(Node* window) { return engine::make<NewsCell>(window); }
    explicit NewsCell(Node* window) : window_(window) {}
    bool init() override;

    /// Shows `news` in place of the notice that the cell held before.
    void setNews(NewsModel* news);

private:
    bool isRead() const;
    void updateNotRead();
    void open();

    RefPtr<NewsModel> news_;
    Node* window_;
    Node* row_ = nullptr;
};
