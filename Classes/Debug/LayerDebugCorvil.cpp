/*
 * Puts up lists of letter cells and reports the outcome of asynchronous work in the log or in a
 * dialog. `one` and `two` each take a fresh table from `replaceTable`, place it, add it, load it
 * and start its entrance, with this layer as data source and delegate. The failure handlers open a
 * dialog whose retry goes back to the client held here.
 */
#include "Debug/LayerDebugCorvil.h"

#include "Layers/Mail/MailCell.h"
#include "UtilClasses/Platform/SystemDialog.h"
#include "UtilClasses/Print.h"
#include "UtilClasses/Resources/DownloadClient.h"

namespace {
constexpr float kTop = 120;
constexpr float kNarrowWidth = 610;
constexpr float kSpareHeight = 400;
}  // namespace

KRTTableView* LayerDebugCorvil::replaceTable(Size viewSize) {
    // The tag finds the list of an earlier call, so the two lists replace each other instead of
    // piling up. The new table is returned without a parent, and the caller must add it.
    if (Node* earlier = getChildByTag(kTableTag)) earlier->removeFromParent();
    auto* table = KRTTableView::create(this, viewSize);
    table->setDirection(engine::ScrollView::Direction::Vertical);
    table->setVerticalFillOrder(engine::TableView::VerticalFillOrder::BottomUp);
    table->setDelegate(this);
    table->setKRTTableViewDelegate(this);
    table->setTag(kTableTag);
    return table;
}

void LayerDebugCorvil::one() {
    const Size size = getLayerSize();
    KRTTableView* table = replaceTable({kNarrowWidth, size.height - kSpareHeight});
    // Centred: a layer 640 wide leaves (640 - 610) / 2 = 15 on either side.
    table->setPosition((size.width - kNarrowWidth) / 2, kTop);
    table->setEnterAnimationType(KRTTableView::EnterAnimationType::FadeIn);
    table->setExitAnimationType(KRTTableView::ExitAnimationType::FadeOut);
    addChild(table);
    table->reloadData();
    table->startEnterAnimation();
}

void LayerDebugCorvil::two() {
    const Size size = getLayerSize();
    KRTTableView* table = replaceTable({size.width, size.height - kSpareHeight});
    table->setColor({200, 200, 200});
    table->setOpacity(255);
    table->setPosition(0, kTop);
    table->setEnterAnimationType(KRTTableView::EnterAnimationType::FadeIn);
    addChild(table);
    table->reloadData();
    table->startEnterAnimation();
}

// Cells keep the narrow width in the full-width list of `two` as well.
Size LayerDebugCorvil::cellSizeForTable(engine::TableView*) {
    return {kNarrowWidth, 160};
}

int LayerDebugCorvil::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<int>(rows_.size());
}

// The index is ignored and `rows_` gives only the count, so a reused cell needs no refilling.
engine::TableViewCell* LayerDebugCorvil::tableCellAtIndex(engine::TableView* table, int) {
    if (auto* cell = table->dequeueCell<MailCell>()) return cell;
    return MailCell::create();
}

void LayerDebugCorvil::tableCellTouched(engine::TableView*, engine::TableViewCell*) {
    Print::log("LayerDebugCorvil::tableCellTouched / touched");
}

void LayerDebugCorvil::didFinishTableViewEnterAnimation(KRTTableView*) {
    Print::log("LayerDebugCorvil::didFinishTableViewEnterAnimation / did finish animation");
}

void LayerDebugCorvil::updateSetting(KRTHttpClientApi::UpdateType type, RequestError* error) {
    if (type != KRTHttpClientApi::UpdateType::Failed || !error) return;
    Print::log("LayerDebugCorvil::updateSetting / %s", error->getErrorMessage().c_str());
    auto* dialog = SystemDialog::create(SystemDialog::DialogType::RetryOnly);
    dialog->setMessage(error->getErrorMessage());
    // The client is read when retry is tapped, not when the dialog opens: one set in between is
    // used, and with none the tap does nothing.
    dialog->setRetryCallback(engine::guarded(this, [this] {
        if (apiClient_) apiClient_->retry();
    }));
    dialog->show();
}

void LayerDebugCorvil::didDownload(DownloadClient*, RequestError* error) {
    // A null error means success, which is only logged.
    if (!error) return Print::log("LayerDebugCorvil::didDownload / didDownload");
    auto* dialog = SystemDialog::create(SystemDialog::DialogType::CancelOrRetry);
    dialog->setMessage(error->getErrorMessage());
    dialog->setRetryCallback(engine::guarded(this, [this] {
        if (downloadClient_) downloadClient_->retry();
    }));
    dialog->show();
}

void LayerDebugCorvil::didFinishVideo(VideoPlayerStatus::PlayedStatus) {
    Print::log("LayerDebugCorvil::didFinishVideo / didFinishVideo");
}
