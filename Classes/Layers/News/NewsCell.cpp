/*
 * Shows one notice as a table row and opens its web page on a tap. The table reuses cells, so
 * setNews rebuilds the row from the layout for each notice it is given, then sets the read mark.
 * Whether a notice was read is not stored in the cell but asked of ShownManager by the notice's
 * id.
 */
#include "Layers/News/NewsCell.h"

#include "BaseClasses/Buttons/NinePatchTouchableSprite.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/Web/PopupWebHelp.h"
#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/Network/ServerAddresses.h"
#include "UtilClasses/ShownManager.h"
#include "layouts/shell/shell.h"

using Layout = layout::news::Cell;

bool NewsCell::init() {
    setContentSize(Layout::kSize);
    return true;
}

void NewsCell::setNews(NewsModel* news) {
    news_ = news;
    // A reused cell still holds the row of its last notice, which would otherwise stay under the
    // new one.
    if (row_) row_->removeFromParent();
    const std::string date =
        CommonUtility::getDateFromTimestamp(news_->getStart(), CommonUtility::DateFormat::YearMonthDay);
    const std::string icon = engine::format("common/information/common_information_icon_%d.png", news_->getInfoType());
    row_ = UIGenerator::create(Layout::kPath, withPlaceholders({date, icon, news_->getTitle()}));
    addChild(row_);
    if (auto* plate = findByTag<NinePatchTouchableSprite>(row_, Layout::kPlate)) {
        // Lets the touch pass on to the table as well, so a drag that starts on a row can scroll
        // the list.
        plate->setSwallow(false);
        plate->setTouchEndCallback([this, plate](Node*) {
            // A row partly scrolled out of the table opens only while the plate's centre is still
            // inside the window.
            if (window_->getWorldBoundingBox().contains(plate->getWorldBoundingBox().center())) open();
        });
    }
    updateNotRead();
}

bool NewsCell::isRead() const {
    return ShownManager::getInstance()->isShown(ShownManager::ShownType::News, news_->getInfoId());
}

void NewsCell::updateNotRead() {
    setPicture(this, Layout::kReadMark,
               isRead() ? "common/information/common_information_background_icon_read.png"
                        : "common/information/common_information_background_icon.png");
}

void NewsCell::open() {
    if (!isRead()) ShownManager::getInstance()->add(ShownManager::ShownType::News, news_->getInfoId());
    updateNotRead();
    PopupWebHelp::showPage("お知らせ",
                           ServerAddresses::newsPages() + engine::format("/html/news_%d.html", news_->getInfoId()));
}
