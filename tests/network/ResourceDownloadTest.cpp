/*
 * Runs the resource download end to end against a test server. Each test packs small zip archives,
 * serves them, publishes an enciphered version file listing them, and then lets the client queue,
 * fetch and unpack them. What is checked is the order of the paths requested, the files on disk,
 * the times kept by ResourceDBHelper and the dialog shown through host, whose single button is the
 * retry. The helpers that build a list entry also register its route, so calling one again for the
 * same path replaces what the server answers there.
 */
#include <minizip/zip.h>

#include <filesystem>
#include <thread>

#include "UtilClasses/Resources/ArchiveDownload.h"
#include "UtilClasses/Resources/DownloadClient.h"
#include "UtilClasses/Resources/ResourceDownloadClient.h"
#include "UtilClasses/Resources/ZipClient.h"
#include "UtilClasses/StorageCheck.h"
#include "engine/base/FileUtils.h"
#include "engine/render/Image.h"
#include "tests/network/NetworkTest.h"

using engine::FileUtils;
using testing::ElementsAre;

namespace {

using Client = ResourceDownloadClient;
using Entries = std::vector<std::pair<std::string, std::string>>;

// Is itself the client's delegate, so progress reports land in files and shares. The base is
// private, so only code inside this class can pass the fixture as a delegate.
class ResourceDownloadTest : public NetworkTest, ResourceDownloadClientDelegate {
protected:
    ResourceDownloadTest() { client->setDelegate(this); }

    /// Uncompressed, so that a test can damage a file's text.
    static std::string zipOf(const Entries& entries) {
        const std::string path = FileUtils::getCachePath() + "made.zip";
        const zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
        for (const auto& [name, text] : entries) {
            // Method 0 stores the text as it is, yet the entry still carries a checksum, so one
            // changed byte makes it fail on unpacking.
            zipOpenNewFileInZip(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0);
            zipWriteInFileInZip(zip, text.data(), text.size());
            zipCloseFileInZip(zip);
        }
        // Closing writes the central directory; before this the file on disk is not yet a complete
        // archive.
        zipClose(zip, nullptr);
        return FileUtils::getStringFromFile(path);
    }
    /// A deflated archive of one entry "f" of `bytes` zeros.
    static std::string zerosZip(std::size_t bytes) {
        const std::string path = FileUtils::getCachePath() + "zeros.zip";
        const zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
        zipOpenNewFileInZip(zip, "f", nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_BEST_COMPRESSION);
        const std::string zeros(1 << 20, '\0');
        // Writes at most 1 MiB a round, so memory use does not grow with the size asked for. A
        // size of 20 MiB takes twenty full rounds; one byte more takes a twenty-first round that
        // writes a single byte.
        for (std::size_t written = 0; written < bytes; written += zeros.size())
            zipWriteInFileInZip(zip, zeros.data(), std::min(zeros.size(), bytes - written));
        zipCloseFileInZip(zip);
        zipClose(zip, nullptr);
        return FileUtils::getStringFromFile(path);
    }
    static std::string sha256(const std::string& bytes) {
        unsigned char hash[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        EVP_Digest(bytes.data(), bytes.size(), hash, &length, EVP_sha256(), nullptr);
        std::string text;
        // Two digits a byte keep leading zeros: the byte 10 becomes "0a", and a whole hash is 64
        // lowercase characters.
        for (unsigned int i = 0; i < length; ++i) text += engine::format("%02x", hash[i]);
        return text;
    }
    /// The entry of an archive served at `path`, as the version file lists it.
    Variant listed(const std::string& path, const std::string& zip, int createdAt) {
        // Size and hash come from the very bytes served, so the entry is true until a test edits
        // it or serves the path anew.
        server.serve(path, zip);
        return VariantMap{{"zip_url", server.url(path)},
                          {"zip_created_at", createdAt},
                          {"zip_size", zip.size()},
                          {"zip_hash", sha256(zip)}};
    }
    /// Its first kilobyte, so that a failure does not print a large file.
    static std::string read(const std::string& path) {
        const std::string fullPath = FileUtils::getWritablePath() + path;
        // A missing file reads as the word "absent", which tells it from an empty one and lets one
        // comparison cover several files joined together.
        return FileUtils::isFileExist(fullPath) ? FileUtils::getStringFromFile(fullPath).substr(0, 1024) : "absent";
    }

    /// Serves "/<name>.zip", whose one file "f" holds the name, and returns its entry for the version file.
    Variant archive(const std::string& name, int createdAt) {
        return listed("/" + name + ".zip", zipOf({{"f", name}}), createdAt);
    }
    static Variant chapter(int id, VariantList archives) {
        return VariantMap{{"chapter_id", id}, {"chapter_list", archives}};
    }
    // Queues the archives of a version file under the given hash. The closing fetched() waits for
    // that and throws away the request for "/version", so the next call lists only what the test
    // itself causes.
    void publish(const VariantMap& versions, const std::string& hash = "h1") {
        server.serve("/version", encipher(engine::writeJson(versions)));
        Client::createDownloadQueFromUrl(server.url("/version"), hash, nullptr);
        fetched();
    }
    // Answers the question a retry asks first: where the version file is now. Until a test calls
    // this, a retry gets no further than "/api/set/data".
    void serveTop() {
        server.serve("/api/set/data", answer({{"resource_hash", "h1"}, {"resource_url", server.url("/version")}}));
    }
    // Lets all pending work end, then takes the recorded paths. Taking empties the record, so each
    // call reports only the requests since the last one.
    std::vector<std::string> fetched() {
        settle();
        return server.takePaths();
    }
    void download(DownloadType type = DownloadType::All) {
        client->download([this] { ++finishCount; }, Client::ThreadType::Network, type);
    }
    void downloadChapters(std::vector<int> ids, Client::StoryType type = Client::StoryType::Story) {
        client->downloadChapter(
            type, std::move(ids), [this] { ++finishCount; }, Client::ThreadType::Main);
    }

    RefPtr<Client> client = Client::create();
    // Counts the downloads that ran to their end, whole sets and chapters alike. A stopped or
    // failed download must leave it unchanged.
    int finishCount = 0;
    // One "done/total " for each report, with a trailing space: two archives give "0/2 1/2 2/2 ".
    std::string files;
    // Detailed progress as a fraction, from 0.0 at the start to 1.0 at the end.
    std::vector<double> shares;

private:
    void didDownloadProgress(int done, int total) override { files += engine::format("%d/%d ", done, total); }
    void didDownloadProgressDetail(double done, double total) override { shares.push_back(done / total); }
};

TEST_F(ResourceDownloadTest, ExtractsOnlyIntactArchivesAndOnlyIntoTheirFolder) {
    const std::string root = FileUtils::getWritablePath();
    const auto unzip = [&](const std::string& zip) {
        return ZipClient::unzip(root + writeFile("a.zip", zip), root + "out");
    };
    const std::string longName = "a/" + std::string(200, 'n');
    // "d/" is a folder entry, and "c..d" has two dots inside a name, which must be allowed
    // although ".." as a whole path component is not. The "f" written here as "old" is what the
    // bad archives below must not replace.
    ASSERT_TRUE(unzip(zipOf({{"d/", ""}, {"a/b/c..d", "one"}, {longName, std::string(5000, 'x')}, {"f", "old"}})));
    EXPECT_EQ(read("out/a/b/c..d"), "one");
    EXPECT_EQ(FileUtils::getStringFromFile(root + "out/" + longName).size(), 5000u);
    EXPECT_TRUE(FileUtils::isFileExist(root + "out/d"));
    // The archive itself is gone once it has been unpacked.
    EXPECT_EQ(read("a.zip"), "absent");
    EXPECT_TRUE(unzip(zipOf({})));

    std::string damaged = zipOf({{"f", "fresh"}});
    // The record that ends a zip without a comment is 22 bytes long, so cutting 30 removes it
    // whole together with the tail of the directory before it.
    const std::string truncated = damaged.substr(0, damaged.size() - 30);
    // The length stays the same, so only the checksum can tell that the text was changed.
    damaged[damaged.find("fresh")] = 'F';
    // Here "f" is intact and only the second entry is damaged. "out/f" must still read "old"
    // afterwards, so no file may be replaced before the whole archive has proved good.
    std::string damagedLast = zipOf({{"f", "new"}, {"g", "fresh"}});
    damagedLast[damagedLast.find("fresh")] = 'F';
    // One entry over the limit; each gets its own name below, so that they count as separate
    // files.
    Entries tooMany(ZipClient::kMostEntries + 1, {"", ""});
    for (std::size_t i = 0; i < tooMany.size(); ++i) tooMany[i].first = engine::format("many/%zu", i);
    for (const auto& zip :
         {damaged, truncated, std::string("no zip"), zipOf({{"../escaped", "x"}}), zipOf({{"a/../../escaped", "x"}}),
          zipOf({{root + "escaped", "x"}}), damagedLast, zerosZip(ZipClient::kMostUnpackedBytes + 1), zipOf(tooMany)}) {
        EXPECT_FALSE(unzip(zip));
        EXPECT_EQ(read("out/f") + read("escaped") + read("out/g") + read("out/many/0"), "oldabsentabsentabsent");
        // The folder holds just "a", "d" and "f" from the first archive, so a refused one leaves
        // no temporary file or folder behind either.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root + "out"), {}), 3);
    }
    // However large the list says an archive is.
    EXPECT_FALSE(ArchiveDownload::extract(writeFile("a.zip", zerosZip(ZipClient::kMostUnpackedBytes + 1)), "out",
                                          std::numeric_limits<int>::max()));
    EXPECT_EQ(read("out/f"), "old");
}

TEST_F(ResourceDownloadTest, FetchesOnlyWhatIsNewAndReportsProgress) {
    std::string hooked;
    // The hook reads the file each time it runs. "a1a2" therefore shows that it ran once per
    // archive, after that archive was unpacked and before the next one replaced "f".
    Client::setExtractedHook("avatar", [&] { hooked += read("avatar/f"); });
    // The last two types must not be fetched: story holds plain archives where chapters belong,
    // and "../up" leads out of the writable folder. Both point to "/no.zip", which would show up
    // among the paths.
    VariantMap versions{{"avatar", VariantList{archive("a1", 10), archive("a2", 20)}},
                        {"sound", VariantList{archive("s1", 5)}},
                        {"story", VariantList{archive("no", 9)}},
                        {"../up", VariantList{archive("no", 9)}}};
    publish(versions);
    engine::clearLoggedErrors();
    EXPECT_EQ(Client::getLatestHash(), "h1");

    // The tutorial download takes only the types listed here, so avatar is fetched now and sound
    // stays queued for the full download further down.
    writeFile("json/download/download_1.json", R"({"download_list": [{"type": "avatar"}]})");
    download(DownloadType::Tutorial);
    EXPECT_THAT(fetched(), ElementsAre("/a1.zip", "/a2.zip"));
    EXPECT_EQ(hooked, "a1a2");
    EXPECT_EQ(files, "0/2 1/2 2/2 ");
    EXPECT_TRUE(std::ranges::is_sorted(shares));
    // Values between these three depend on how the bytes happen to arrive, so only the steps at
    // whole archives are demanded.
    EXPECT_THAT(shares, testing::IsSupersetOf({0.0, 0.5, 1.0}));
    // The hook is set on the class and captures a local of this test by reference, so it must be
    // dropped before that local is gone.
    Client::setExtractedHook("avatar", nullptr);

    // The time recorded for avatar is 20 by now. Only an archive created later than that is new,
    // so 21 is queued while 10 and 20 are not fetched again.
    versions["avatar"].editList().push_back(archive("a3", 21));
    publish(versions, "h2");
    engine::clearLoggedErrors();
    // Creating the tables again must keep the queue that publish has just filled, or the download
    // would find nothing to fetch.
    ResourceDBHelper::createTable();
    download();
    EXPECT_THAT(fetched(), ElementsAre("/a3.zip", "/s1.zip"));
    download();
    // Three calls, three completions: with nothing queued, the last one finishes at once and
    // without a request.
    EXPECT_EQ(finishCount, 3);
}

TEST_F(ResourceDownloadTest, TheVersionFileCannotAimADownloadAtTheSaves) {
    ResourceDBHelper::createTable();
    const std::string saves = read(ResourceDBHelper::kDatabaseName);
    // Twenty MiB of zeros deflate to about twenty kilobytes. The listed size and hash are right,
    // so only the amount it unpacks to can get this archive refused.
    const Variant bomb = listed("/bomb.zip", zerosZip(20 << 20), 4);
    // The address ends in the database's own name, so a download stored under the last part of its
    // address could land on the database.
    const std::string aimedPath = "/a1/" + std::string(ResourceDBHelper::kDatabaseName);
    const Variant aimed = listed(aimedPath, zipOf({{"f", "a1"}}), 3);
    // "." and "./" would unpack into the writable folder itself, where the database lies, and
    // "a/b" is a nested path. Each of the three is refused with one logged error; sound and voice
    // are queued.
    publish({{".", VariantList{archive("dot", 1)}},
             {"./", VariantList{archive("dotslash", 1)}},
             {"a/b", VariantList{archive("nested", 1)}},
             {"sound", VariantList{aimed}},
             {"voice", VariantList{bomb}}});
    EXPECT_THAT(engine::loggedErrors(), testing::SizeIs(3));
    engine::clearLoggedErrors();

    client->setIsRetry(false);
    download();
    // An archive that arrives as listed but cannot be unpacked counts as an ordinary failure: one
    // try and three automatic retries.
    EXPECT_THAT(fetched(), ElementsAre(aimedPath, "/bomb.zip", "/bomb.zip", "/bomb.zip", "/bomb.zip"));
    EXPECT_EQ(read("sound/f"), "a1");
    EXPECT_EQ(read("f"), "absent");
    // Only the start of the file is compared, because the download records its times in the
    // database and so changes what follows.
    EXPECT_EQ(read(ResourceDBHelper::kDatabaseName).substr(0, 16), saves.substr(0, 16));
    EXPECT_EQ(ResourceDBHelper::getTimeByType("sound"), 3);
    EXPECT_EQ(read("voice/f"), "absent");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(FileUtils::getWritablePath() + "download"), {}), 0);
    // The refused voice archive stays queued; sound has left the queue.
    EXPECT_EQ(ResourceDBHelper::getCountDownloadQue(DownloadType::All), 1);
}

TEST_F(ResourceDownloadTest, AnArchiveLongerThanItsListedSizeStopsAndLeavesNothingOnDisk) {
    const Variant listed = archive("s1", 5);
    // Replaces the route after the entry was made. The entry still gives the size of the short
    // archive, while the answer now carries 4 MiB more behind it.
    server.serve("/s1.zip", zipOf({{"f", "s1"}}) + std::string(4 << 20, 'x'));
    publish({{"sound", VariantList{listed}}});
    client->setIsRetry(false);
    download();
    EXPECT_EQ(fetched().size(), 4u);
    EXPECT_EQ(read("sound/f"), "absent");
    std::error_code error;
    // With an error code, a missing folder yields false instead of throwing, so the folder must
    // exist and be empty.
    EXPECT_TRUE(std::filesystem::is_empty(FileUtils::getWritablePath() + "download", error));
}

TEST_F(ResourceDownloadTest, WhatAnEarlierRunLeftHalfWrittenIsRemoved) {
    writeFile("download/0123456789abcdef.part", "half");
    writeFile("download/version.json.new.part", "half");
    writeFile("download/0123456789abcdef", "whole");
    // Only names ending in ".part" go. A download without that ending was completed and can still
    // be used.
    DownloadClient::removePartialFiles();
    EXPECT_EQ(read("download/0123456789abcdef.part") + read("download/version.json.new.part"), "absentabsent");
    EXPECT_EQ(read("download/0123456789abcdef"), "whole");
}

TEST_F(ResourceDownloadTest, UnreadableVersionFileChangesNothing) {
    const VariantMap versions{{"sound", VariantList{archive("s1", 5)}}};
    publish(versions);
    server.serve("/next", "", 404);
    server.serve("/api/set/data", answer({{"resource_hash", "h2"}, {"resource_url", server.url("/next")}}));
    Client::createDownloadQueFromUrl(server.url("/next"), "h2", [this](auto, auto) { ++finishCount; });
    // Each round checks the failure of the answer before it, then serves the next one and retries:
    // the 404 first, then the text that is no cipher, then the cut JSON. The last answer, "{}", is
    // served in the third round and judged only after the loop.
    for (const std::string& next : {std::string("not a cipher"), encipher("{\"cut"), encipher("{}")}) {
        settle();
        ASSERT_TRUE(host.dialog);
        EXPECT_EQ(host.dialog->message, "ダウンロードに失敗しました");
        EXPECT_EQ(Client::getLatestHash(), "h1");
        EXPECT_EQ(*Client::getVersionFileMap(), versions);
        EXPECT_TRUE(Client::isExistsDownloadQue(DownloadType::All));
        server.serve("/next", next);
        host.press(kOnlyButton);
    }
    settle();
    EXPECT_EQ(finishCount, 1);
    // An empty but readable version file is accepted, and it clears the queue that the earlier one
    // had left.
    EXPECT_FALSE(Client::isExistsDownloadQue(DownloadType::All));
}

TEST_F(ResourceDownloadTest, RetryAsksTheServerWhereTheVersionFileIsNow) {
    const VariantMap versions{{"sound", VariantList{archive("s1", 5)}}};
    server.serve("/gone", "", 404);
    server.serve("/api/set/data", "", 503);
    std::vector<int> reports;
    Client::createDownloadQueFromUrl(server.url("/gone"), "h1", [&](auto type, auto) { reports.push_back(int(type)); });
    EXPECT_THAT(fetched(), ElementsAre("/gone"));

    // The retry does not go back to "/gone". It asks for the current address first, and fails
    // again while that question gets a 503.
    host.press(kOnlyButton);
    EXPECT_THAT(fetched(), ElementsAre("/api/set/data")) << "the server does not answer";
    server.serve("/version", encipher(engine::writeJson(versions)));
    serveTop();
    host.press(kOnlyButton);
    EXPECT_THAT(fetched(), ElementsAre("/api/set/data", "/version"));
    // The callback runs once, on success; neither failure before it is reported there.
    EXPECT_THAT(reports, ElementsAre(int(KRTHttpClientApi::UpdateType::ResourcesChanged)));
    EXPECT_EQ(Client::getLatestHash(), "h1");
    EXPECT_EQ(*Client::getVersionFileMap(), versions);
}

TEST_F(ResourceDownloadTest, TheVersionFileIsParsedAgainOnlyOnceItsBytesChange) {
    publish({{"sound", VariantList{archive("s1", 5)}}});
    const auto first = Client::getVersionFileMap();
    // This compares the pointers, not the maps: unchanged bytes give back the same parsed object.
    EXPECT_EQ(Client::getVersionFileMap(), first);

    // Written over with as many bytes and the same times.
    const VariantMap second{{"sound", VariantList{archive("s2", 5)}}};
    writeFile("version.json", encipher(engine::writeJson(second)));
    EXPECT_EQ(*Client::getVersionFileMap(), second);
    std::filesystem::remove(FileUtils::getWritablePath() + "version.json");
    // A missing file counts as an empty map; the last one parsed is not handed out in its place.
    EXPECT_EQ(*Client::getVersionFileMap(), VariantMap());
}

TEST_F(ResourceDownloadTest, RetriesThreeTimesThenAsksUntilTheServerAnswers) {
    publish({{"sound", VariantList{archive("s1", 5), archive("s2", 6)}}});
    server.serve("/s2.zip", "", 500);
    download();
    EXPECT_THAT(fetched(), ElementsAre("/s1.zip", "/s2.zip", "/s2.zip", "/s2.zip", "/s2.zip"));
    // The first archive is recorded as soon as it is in place, although the second fails. That is
    // why the retry at the end asks for "/s2.zip" alone.
    EXPECT_EQ(ResourceDBHelper::getTimeByType("sound"), 5);

    // Nothing answers "/api/set/data" yet, so the retry fails in turn and the dialog must come
    // back.
    host.press(kOnlyButton);
    EXPECT_THAT(fetched(), ElementsAre("/api/set/data"));
    EXPECT_EQ(finishCount, 0);
    ASSERT_TRUE(host.dialog);

    serveTop();
    // Called only to serve the path again in place of the 500; the entry it returns is not needed.
    archive("s2", 6);
    host.press(kOnlyButton);
    EXPECT_THAT(fetched(), ElementsAre("/api/set/data", "/version", "/s2.zip"));
    EXPECT_EQ(finishCount, 1);
}

TEST_F(ResourceDownloadTest, AnArchiveThatStallsIsReportedAtOnceWithoutTheAutomaticRetries) {
    publish({{"sound", VariantList{archive("s1", 5)}}});
    // A byte every half second, for longer than anyone waits.
    server.route("/s1.zip", [](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider("application/zip", [](std::size_t, httplib::DataSink& sink) {
            // Eighty bytes at half a second each last 40 seconds. The test allows 30, so the
            // dialog has to come from the client giving up and not from the server ending its
            // answer.
            for (int i = 0; i < 80; ++i) {
                // Fails once the client has hung up, which ends the handler early.
                if (!sink.write("x", 1)) return false;
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
            }
            return false;
        });
    });
    const auto start = std::chrono::steady_clock::now();
    download();
    while (!host.dialog && std::chrono::steady_clock::now() - start < std::chrono::seconds(60)) step();
    const auto waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_TRUE(host.dialog);
    EXPECT_LT(waited, 30);
    EXPECT_THAT(server.takePaths(), ElementsAre("/s1.zip"));

    // Its retry starts over from the version file, as after any failure that the player is asked about.
    serveTop();
    archive("s1", 5);
    host.press(kOnlyButton);
    EXPECT_THAT(fetched(), ElementsAre("/api/set/data", "/version", "/s1.zip"));
    EXPECT_EQ(read("sound/f"), "s1");
    EXPECT_EQ(finishCount, 1);
}

TEST_F(ResourceDownloadTest, AnArchiveNotAsListedIsFetchedOnceMoreThenReported) {
    Variant wrong = archive("s1", 5);
    // A well-formed hash of other bytes: the transfer succeeds and only the comparison fails.
    wrong.editMap()["zip_hash"] = sha256("other bytes");
    Variant unlisted = archive("c1", 8);
    unlisted.editMap().erase("zip_hash");
    publish({{"sound", VariantList{wrong}}, {"story", VariantList{chapter(9001, {unlisted})}}});

    download();
    // Two requests, where a server error gets four. The story chapter is not fetched here, since
    // chapters are only downloaded when asked for by id.
    EXPECT_THAT(fetched(), ElementsAre("/s1.zip", "/s1.zip"));
    ASSERT_TRUE(host.dialog);
    EXPECT_EQ(read("sound/f"), "absent");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(FileUtils::getWritablePath() + "download"), {}), 0);
    // One error for each fetch that was rejected.
    EXPECT_THAT(engine::loggedErrors(), testing::SizeIs(2));
    engine::clearLoggedErrors();

    // Asked again, the server lists the archive as it is.
    server.serve("/version", encipher(engine::writeJson(VariantMap{{"sound", VariantList{archive("s1", 5)}}})));
    serveTop();
    host.press(kOnlyButton);
    EXPECT_THAT(fetched(), ElementsAre("/api/set/data", "/version", "/s1.zip"));
    EXPECT_EQ(read("sound/f"), "s1");
    EXPECT_EQ(finishCount, 1);

    // Nor a chapter's archive listed without a hash; in the background, it ends in silence.
    publish({{"story", VariantList{chapter(9001, {unlisted})}}}, "h2");
    client->setIsRetry(false);
    downloadChapters({9001});
    EXPECT_THAT(fetched(), ElementsAre("/c1.zip", "/c1.zip"));
    EXPECT_EQ(read("story/9001/f"), "absent");
    EXPECT_THAT(engine::loggedErrors(), testing::SizeIs(2));
    engine::clearLoggedErrors();
    EXPECT_EQ(finishCount, 1);
}

TEST_F(ResourceDownloadTest, AFullDeviceSaysSoRatherThanThatTheDownloadFailed) {
    const std::string zip = zipOf({{"f", std::string(1 << 20, 'x')}});
    publish({{"sound", VariantList{listed("/s1.zip", zip, 5)}}});
    // The path would fail as a download too, so the dialog below shows that lack of space takes
    // precedence.
    server.serve("/s1.zip", "", 500);
    // Room for the listed archive, but not for it and what it unpacks to.
    StorageCheck::setFreeBytesForTests((1 << 20) + zip.size() + 1);
    download();
    fetched();
    ASSERT_TRUE(host.dialog);
    EXPECT_EQ(host.dialog->title, "空き容量が足りません");
    EXPECT_EQ(host.dialog->message,
              "端末の空き容量が足りないため\nデータを保存できませんでした。\n空きを作ってから再度お試し下さい");

    StorageCheck::setFreeBytesForTests(std::nullopt);
    serveTop();
    // Puts the archive back in place of the 500, so that the retry can succeed now that there is
    // room.
    listed("/s1.zip", zip, 5);
    host.press(kOnlyButton);
    fetched();
    EXPECT_EQ(finishCount, 1);
}

TEST_F(ResourceDownloadTest, StoppedOrSilentDownloadLeavesTheRestQueued) {
    publish({{"sound", VariantList{archive("s1", 5), archive("s2", 6)}}});
    download();
    // The request for the first archive is already under way and is still carried through; the
    // second is never asked for.
    client->stop();
    EXPECT_THAT(fetched(), ElementsAre("/s1.zip"));

    client = Client::create();
    client->setIsRetry(false);
    server.serve("/s2.zip", "", 500);
    download();
    // All four are for "/s2.zip". Had the stop lost the first archive, a fifth request would be
    // here for it.
    EXPECT_EQ(fetched().size(), 4u);
    EXPECT_EQ(finishCount, 0);
    EXPECT_EQ(ResourceDBHelper::getCountDownloadQue(DownloadType::All), 1);
    // Only the test still holds the client, so a download that has ended leaves no callback behind
    // that keeps it alive.
    EXPECT_EQ(client->getReferenceCount(), 1);
}

TEST_F(ResourceDownloadTest, ADownloadThatCannotBeReadIsFetchedAgainOnceALaunch) {
    const engine::Bytes png = engine::Image(2, 2, engine::color::kRed).encodePng();
    const Variant entry = listed("/avatar.zip", zipOf({{"sheet/pic.png", std::string(png.begin(), png.end())}}), 10);
    publish({{"avatar", VariantList{entry}}, {"sound", VariantList{archive("s1", 5)}}});
    download();
    EXPECT_THAT(fetched(), ElementsAre("/avatar.zip", "/s1.zip"));
    FileUtils::setDamagedFileHandler(Client::fetchDamagedAgain);

    // Overwrites a file in place, opens it as an image, which must fail, and returns the paths
    // requested because of that.
    const auto damageAndOpen = [&](const std::string& path) {
        writeFile(path, "damaged");
        engine::clearLoggedErrors();
        engine::Image picture;
        EXPECT_FALSE(picture.initWithImageFile(path));
        return fetched();
    };
    EXPECT_THAT(damageAndOpen("avatar/sheet/pic.png"), ElementsAre("/avatar.zip"));
    engine::Image picture;
    EXPECT_TRUE(picture.initWithImageFile("avatar/sheet/pic.png"));
    // Fetching again restores the recorded time and leaves nothing queued, so the next download
    // does not take the archive for a new one.
    EXPECT_EQ(ResourceDBHelper::getTimeByType("avatar"), 10);
    EXPECT_EQ(ResourceDBHelper::getCountDownloadQue(DownloadType::All), 0);

    // Once a launch; and nothing for a file that no archive put there.
    EXPECT_THAT(damageAndOpen("avatar/sheet/pic.png"), testing::IsEmpty());
    EXPECT_EQ(read("avatar/sheet/pic.png"), "damaged");
    // Neither path lies in the folder of a listed type, so there is no archive to fetch for it.
    EXPECT_THAT(damageAndOpen("saves/pic.png"), testing::IsEmpty());
    EXPECT_THAT(damageAndOpen("pic.png"), testing::IsEmpty());
    // The handler is not tied to this test's client, so it is taken back here.
    FileUtils::setDamagedFileHandler(nullptr);
    engine::clearLoggedErrors();
}

TEST_F(ResourceDownloadTest, ChapterCountsOnlyWhenWhole) {
    publish({{"story", VariantList{chapter(9001, {archive("c1", 8), archive("c2", 7)})}},
             {"otherstory", VariantList{chapter(9007, {archive("o1", 3)})}}});
    // No list has chapter 9002. Beside a listed chapter it is passed over, and the download still
    // finishes.
    downloadChapters({9001, 9002});
    downloadChapters({9007}, Client::StoryType::OtherStory);
    // Two chapter downloads run side by side, so their first archives are both requested before
    // the second one of 9001.
    EXPECT_THAT(fetched(), ElementsAre("/c1.zip", "/o1.zip", "/c2.zip"));
    EXPECT_EQ(read("story/9001/f") + read("story/9007/f"), "c2o1");
    // The newest time of the chapter's archives is recorded, not that of the last one: 8 from
    // "c1", although "c2" with 7 came after it.
    EXPECT_EQ(ResourceDBHelper::getTimeByChapterId(9001), 8);
    downloadChapters({9001});
    EXPECT_EQ(finishCount, 3);

    // The recorded time alone does not make a chapter whole: with its folder gone, it is fetched
    // again.
    std::filesystem::remove_all(FileUtils::getWritablePath() + "story/9001");
    server.serve("/c2.zip", "", 500);
    downloadChapters({9001});
    // Each try starts the chapter over, so "/c1.zip" is fetched again along with the failing
    // "/c2.zip": two requests in each of four tries.
    EXPECT_EQ(fetched().size(), 8u);
    host.press(kOnlyButton);
    fetched();
    EXPECT_EQ(finishCount, 3);

    serveTop();
    archive("c2", 7);
    host.press(kOnlyButton);
    EXPECT_THAT(fetched(), ElementsAre("/api/set/data", "/version", "/c1.zip", "/c2.zip"));
    EXPECT_EQ(finishCount, 4);
}

TEST_F(ResourceDownloadTest, UnlistedChapterEndsInANewVersionFile) {
    publish({{"story", VariantList{}}});
    // The server now lists the chapter, but the client still works from the version file published
    // before and cannot know of it.
    server.serve("/version",
                 encipher(engine::writeJson(VariantMap{{"story", VariantList{chapter(9001, {archive("c1", 8)})}}})));
    serveTop();
    downloadChapters({9001});
    // The bound ends the loop if a dialog keeps coming back; the check on the paths then fails
    // instead of the test hanging.
    for (int presses = 0; host.dialog && presses < 10; ++presses) host.press(kOnlyButton);
    EXPECT_THAT(fetched(), ElementsAre("/api/set/data", "/version", "/c1.zip"));
    EXPECT_EQ(finishCount, 1);
}

}  // namespace
