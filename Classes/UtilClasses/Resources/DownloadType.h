#pragma once

/// A selection of the download queue; `ResourceDownloadClient::DownloadType` is this.
enum class DownloadType {
    /// What the game needs before the tutorial ends, as "json/download/download_1.json" lists it.
    Tutorial = 1,
    /// What is fetched next, behind the story, as "json/download/download_2.json" lists it.
    AfterTutorial = 2,
    All = 3,
};
