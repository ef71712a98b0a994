#pragma once

#include "BaseClasses/KRTTableView.h"
#include "Debug/LayerDebugBase.h"
#include "UtilClasses/Network/KRTHttpClientApi.h"
#include "UtilClasses/Platform/VideoPlayerDelegate.h"
#include "UtilClasses/Resources/DownloadClient.h"
#include "UtilClasses/Resources/ZipClient.h"

/// A bench of listeners for the game's asynchronous services: a batch's answer, a download, an extraction, the end of a
/// movie, and two lists of letter rows. It shows nothing by itself; a developer calls what is to be tried.
class LayerDebugCorvil : public LayerDebugBase,
                         public engine::TableViewDataSource,
                         public engine::TableViewDelegate,
                         public KRTTableViewDelegate,
                         public VideoPlayerDelegate {
public:
    /// The tag of the list that `one` and `two` put up.
    static constexpr int kTableTag = 0;

    static LayerDebugCorvil* create() { return engine::make<LayerDebugCorvil>(); }

    bool init() override { return LayerDebugBase::init(); }
    void update(float) override {}
    void test() {}

    virtual bool getIsOne() const { return isOne_; }
    virtual void setIsOne(bool isOne) { isOne_ = isOne; }

    /// A list of the rows, narrower than the screen, that fades in.
    void one();
    /// A grey list of the rows, as wide as the screen.
    void two();
    /// The rows; the lists show one for each.
    std::vector<RefPtr<engine::Node>>& rows() { return rows_; }
    void setApiClient(KRTHttpClientApi* client) { apiClient_ = client; }
    void setDownloadClient(DownloadClient* client) { downloadClient_ = client; }

    Size cellSizeForTable(engine::TableView* table) override;
    int numberOfCellsInTableView(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void didFinishTableViewEnterAnimation(KRTTableView* table) override;

    void updateSetting(KRTHttpClientApi::UpdateType type, RequestError* error);
    void didDownload(DownloadClient* client, RequestError* error);
    void didUnzipClient(ZipClient*, ZipClient::UnzipStatus) {}
    void didFinishVideo(VideoPlayerStatus::PlayedStatus status) override;

private:
    KRTTableView* replaceTable(Size viewSize);

    std::vector<RefPtr<engine::Node>> rows_;
    bool isOne_ = true;
    RefPtr<KRTHttpClientApi> apiClient_;
    RefPtr<DownloadClient> downloadClient_;
};
