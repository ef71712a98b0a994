/*
 * Gathers the helpers that many parts of the app share: device facts, files and cache, dates,
 * strings and AES. Device facts come from `UtilityAndroid`, and only the UUID is kept here after
 * the first question. What belongs to higher layers, the prompt and the API tables, is reached
 * through the hooks that `setHooks` stores; a hook that is not set is skipped. Clearing the cache
 * has a fixed order: databases closed, folder emptied, tables set up again. Both AES directions
 * run through `runAes`, which reports failure as empty output.
 */
#include "UtilClasses/CommonUtility.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>

#include <ctime>
#include <filesystem>

#include "UtilClasses/DBHelper.h"
#include "UtilClasses/FontUtils.h"
#include "UtilClasses/Platform/UtilityAndroid.h"
#include "UtilClasses/Print.h"
#include "UtilClasses/Resources/ResourceDownloadClient.h"
#include "UtilClasses/ShownManager.h"
#include "UtilClasses/StrUtils.h"
#include "engine/base/BackgroundQueue.h"
#include "engine/base/Clock.h"

namespace fs = std::filesystem;
using engine::Bytes;
using engine::FileUtils;

namespace {

constexpr std::size_t kAesBlock = 16;

// Shared by the whole process and replaced as a whole by `setHooks`; a hook left out of the new
// set counts as unset.
CommonUtility::Hooks hooks;
// Empty means not asked yet, which is also how `resetCacheUUID` makes the next `getUUID` ask the
// platform again.
std::string cachedUuid;

// Breaks the time down in the device's time zone. `localtime_r` fills the caller's struct, where
// `localtime` would share one static buffer between threads.
std::tm localTime(std::time_t time) {
    std::tm fields{};
    localtime_r(&time, &fields);
    return fields;
}

/// Enciphering pads; deciphering leaves the padding to the caller.
Bytes runAes(const std::string& key, const std::string& iv, std::span<const std::uint8_t> input, bool enciphers) {
    // The key's length picks the cipher: up to 16 bytes gives AES-128, 17 to 24 gives AES-192, and
    // more gives AES-256.
    const EVP_CIPHER* cipher = key.size() > 24   ? EVP_aes_256_cbc()
                               : key.size() > 16 ? EVP_aes_192_cbc()
                                                 : EVP_aes_128_cbc();
    Bytes keyBytes(key.begin(), key.end());
    // OpenSSL reads exactly as many key bytes as the cipher needs, so the key is filled up with
    // zeros or cut: 20 bytes become 24, and 40 become 32.
    keyBytes.resize(EVP_CIPHER_key_length(cipher));
    const Bytes ivBytes = iv.size() < kAesBlock ? Bytes(kAesBlock) : Bytes(iv.begin(), iv.end());

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> aes(EVP_CIPHER_CTX_new(),
                                                                              EVP_CIPHER_CTX_free);
    // Padding adds between 1 and 16 bytes, so one spare block is enough: 32 bytes of input become
    // 48.
    Bytes output(input.size() + kAesBlock);
    int body = 0;
    int tail = 0;
    // The chain stops at the first step that fails. When deciphering, padding is off, so an input
    // that is not a whole number of blocks fails in the final step.
    const bool succeeded =
        EVP_CipherInit_ex(aes.get(), cipher, nullptr, keyBytes.data(), ivBytes.data(), enciphers) &&
        EVP_CIPHER_CTX_set_padding(aes.get(), enciphers) &&
        EVP_CipherUpdate(aes.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(aes.get(), output.data() + body, &tail);
    // Cuts the buffer to what was written, or to nothing on failure, so that no half-finished
    // output gets out.
    output.resize(succeeded ? body + tail : 0);
    return output;
}

}  // namespace

void CommonUtility::setHooks(Hooks newHooks) {
    hooks = std::move(newHooks);
}

std::string CommonUtility::getUUID() {
    if (cachedUuid.empty()) cachedUuid = UtilityAndroid::getUUID();
    return cachedUuid;
}

void CommonUtility::resetCacheUUID() {
    cachedUuid.clear();
}

std::string CommonUtility::getAppVersion() {
    return UtilityAndroid::getAppVersion();
}

std::string CommonUtility::getDeviceName() {
    return UtilityAndroid::getDeviceName();
}

std::string CommonUtility::getOSVersion() {
    return std::to_string(UtilityAndroid::getOSVersion());
}

int CommonUtility::getClientTime() {
    return static_cast<int>(engine::Clock::seconds());
}

void CommonUtility::openURLWithBrowser(const std::string& url) {
    UtilityAndroid::openURLWithBrowser(url);
}

void CommonUtility::showAppListView() {
    UtilityAndroid::showAppListView();
}

void CommonUtility::copyToClipboard(const std::string& text) {
    UtilityAndroid::copyToClipboard(text);
    if (hooks.showPrompt) hooks.showPrompt("クリップボードにコピーされました");
}

std::string CommonUtility::getWritablePath() {
    return FileUtils::getWritablePath();
}

std::string CommonUtility::getCachePath() {
    return UtilityAndroid::getCachePath();
}

// Succeeds too when the directory is there already. `mkdir` makes one level only, so the parent
// must exist.
bool CommonUtility::createDirectory(const std::string& path) {
    std::error_code ignored;
    return mkdir(path.c_str(), S_IRWXU) == 0 || fs::is_directory(path, ignored);
}

bool CommonUtility::deleteFile(const std::string& path) {
    return std::remove(path.c_str()) == 0;
}

bool CommonUtility::deleteFileInDirectory(const std::string& directory) {
    std::error_code error;
    // The listing is completed before anything is deleted, so the iterator never walks a directory
    // that is changing under it.
    const std::vector<fs::path> entries(fs::directory_iterator(directory, error), {});
    if (error) {
        LOG_ERROR("ディレクトリを開けませんでした / %s", directory.c_str());
        return false;
    }
    for (const fs::path& entry : entries) fs::remove_all(entry, error);
    // True tells that the folder could be listed. The folder itself stays; its entries go,
    // subfolders with all they hold.
    return true;
}

std::string CommonUtility::getFileNameFromPath(const std::string& path) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole path is
    // returned. A path that ends in a slash gives an empty name.
    return path.substr(path.rfind('/') + 1);
}

namespace {

/// Empties the folder at once by moving what it holds into a hidden folder inside it, which a worker then deletes:
/// unlinking every download takes longer than a frame. A folder left by a run that ended first goes with the next.
void emptyInTheBackground(const std::string& directory) {
    std::error_code error;
    fs::path bin;
    // Takes the first number that is free: with `.cleared-1` left over, the new folder is
    // `.cleared-2`, and the old one is moved into it below like any other entry.
    for (int number = 1; bin.empty() || fs::exists(bin, error); ++number) {
        bin = fs::path(directory) / engine::format(".cleared-%d", number);
    }
    if (!fs::create_directory(bin, error)) {
        // Without a folder to move things into, the entries are deleted here and now, at the cost
        // of the wait.
        CommonUtility::deleteFileInDirectory(directory);
        return;
    }
    const std::vector<fs::path> entries(fs::directory_iterator(directory, error), {});
    for (const fs::path& entry : entries) {
        // The listing was made after the bin was created and so contains it; a folder cannot be
        // moved into itself.
        if (entry == bin) continue;
        fs::rename(entry, bin / entry.filename(), error);
        // What cannot be moved is deleted in place, so that it does not survive the clearing.
        if (error) fs::remove_all(entry, error);
    }
    // Static, so the queue outlives this call and serves later clearings too. The task holds its
    // own copy of the path, since `bin` is gone by the time it runs.
    static engine::BackgroundQueue deleter;
    deleter.add([bin] {
        std::error_code ignored;
        fs::remove_all(bin, ignored);
    });
}

}  // namespace

void CommonUtility::clearCache() {
    // A connection left open would go on working on its deleted file.
    DBHelper::closeAllDatabases();
    emptyInTheBackground(getWritablePath());
    // The tables are set up only after the folder has been emptied; done before, their files would
    // be swept away with the rest.
    clearApiCache();
    ResourceDownloadClient::initTable();
    ShownManager::getInstance()->initTable();
}

// Covers the same three groups of tables that `clearCache` sets up again: the API's, the
// downloads' and the shown marks.
void CommonUtility::prepareToClearCache() {
    if (hooks.prepareApiTables) hooks.prepareApiTables();
    ResourceDownloadClient::prepareInitTable();
    ShownManager::getInstance()->prepareInitTable();
}

void CommonUtility::clearApiCache() {
    if (hooks.initApiTables) hooks.initApiTables();
}

std::string CommonUtility::getDateFromTimestamp(int time, DateFormat dateFormat, int reference) {
    using enum DateFormat;
    using engine::format;
    static constexpr const char* kWeekdays[] = {"(日)", "(月)", "(火)", "(水)", "(木)", "(金)", "(土)"};
    const std::tm date = localTime(time);
    const int year = date.tm_year + 1900;
    const int month = date.tm_mon + 1;
    // For the "ago" formats `time` is the later moment and `reference` the earlier, which must not
    // be 0. With 1000 and 880 the difference is 120, which `MinutesAgo` shows as 2. Division drops
    // the remainder.
    const auto ago = [&](const char* pattern, int unit) {
        return format(pattern, engine::verify(reference != 0, "targetTime err") ? (time - reference) / unit : 0);
    };
    switch (dateFormat) {
        case YearMonthDayDotted: return format("%d.%d.%d", year, month, date.tm_mday);
        case YearMonthDay: return format("%d/%d/%d", year, month, date.tm_mday);
        case MonthDay: return format("%d/%d", month, date.tm_mday);
        case MonthDayTime: return format("%d/%d %d:%02d", month, date.tm_mday, date.tm_hour, date.tm_min);
        case MonthDayWeekdayTime:
            return format("%d/%d%s %d:%02d", month, date.tm_mday, kWeekdays[date.tm_wday], date.tm_hour, date.tm_min);
        case YearMonthDayTime: return format("%d/%d/%d %d:%02d", year, month, date.tm_mday, date.tm_hour, date.tm_min);
        // Fixed widths with leading zeros make these strings sort by time: 5 March 2024, 9:07
        // gives 202403050907.
        case Digits: return format("%04d%02d%02d%02d%02d", year, month, date.tm_mday, date.tm_hour, date.tm_min);
        case SecondsAgo: return ago("%d秒前", 1);
        case MinutesAgo: return ago("%d分前", 60);
        case HoursAgo: return ago("%d時間前", 3600);
    }
    return {};
}

// Shows the larger units only: 3725 gives 1 hour 2 minutes and drops the 5 seconds, 125 gives 2
// minutes, 45 gives 45 seconds.
std::string CommonUtility::convertTimeFromInt(int seconds) {
    const int hours = seconds / 3600;
    const int minutes = seconds % 3600 / 60;
    if (hours > 0) return engine::format("%d時間%d分", hours, minutes);
    return minutes > 0 ? engine::format("%d分", minutes) : engine::format("%d秒", seconds % 60);
}

bool CommonUtility::isSameDay(int a, int b) {
    const std::tm first = localTime(a);
    const std::tm second = localTime(b);
    // The day of the year repeats every year, so the year has to match as well. Days change at
    // local midnight.
    return first.tm_year == second.tm_year && first.tm_yday == second.tm_yday;
}

std::vector<std::string> CommonUtility::split(const std::string& text, const std::string& delimiter, int limit) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // An empty delimiter would be found at every position without moving on, so the text is then
    // left whole. A negative limit never equals the count and thus means no limit.
    while (!delimiter.empty() && std::ssize(pieces) != limit) {
        const std::size_t end = text.find(delimiter, start);
        if (end == std::string::npos) break;
        // Empty pieces are dropped and do not count towards the limit: "a,,b" gives "a" and "b".
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + delimiter.size();
    }
    // The rest comes on top of the limit: "a,b,c" split at commas with limit 1 gives "a" and
    // "b,c".
    if (start < text.size()) pieces.push_back(text.substr(start));
    return pieces;
}

std::string CommonUtility::getReplaceString(std::string text, const std::string& from, const std::string& to) {
    StrUtils::ReplaceStringInPlace(text, from, to);
    return text;
}

Color4B CommonUtility::getColor4B(const std::string& hex) {
    return hex.empty() ? FontUtils::getFontColor(FontUtils::FontColor::LightBrown) : StrUtils::converRGB(hex);
}

std::string CommonUtility::getRandomString(int length) {
    // Not the seeded generator: two launches with one seed would send identical bodies, which the server takes for
    // retries.
    static constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // A web page can ask for any length.
    if (length <= 0) return {};
    Bytes noise(length);
    RAND_bytes(noise.data(), length);
    std::string text;
    for (const std::uint8_t byte : noise) text += kAlphabet[byte % kAlphabet.size()];
    return text;
}

std::string CommonUtility::encodeBase64(std::span<const std::uint8_t> data) {
    // Base64 writes 4 characters for every 3 bytes begun, plus a closing zero byte. One input byte
    // needs 5 and gets 6; empty input needs 1 and gets 4. The returned length leaves out the zero
    // byte.
    Bytes text(data.size() * 2 + 4);
    return {text.begin(), text.begin() + EVP_EncodeBlock(text.data(), data.data(), static_cast<int>(data.size()))};
}

std::string CommonUtility::encryptToBase64ByAES(const std::string& key, const std::string& iv, std::string_view data) {
    return encodeBase64(runAes(key, iv, Bytes(data.begin(), data.end()), true));
}

Bytes CommonUtility::decryptByAES(const std::string& key, const std::string& iv, std::span<const std::uint8_t> data) {
    Bytes plain = runAes(key, iv, data, false);
    // The last byte tells how many bytes of padding there are. Output that is not empty is at
    // least one block long, so a value up to 16 never reaches before its start.
    const std::size_t pad = plain.empty() ? 0 : plain.back();
    if (pad <= kAesBlock &&
        std::all_of(plain.end() - pad, plain.end(), [pad](std::uint8_t byte) { return byte == pad; })) {
        // Cut only if every padding byte holds the same count: an ending of 3, 3, 3 loses three
        // bytes. Any other ending stays as it is, so data enciphered without padding comes through
        // whole unless it happens to end that way.
        plain.resize(plain.size() - pad);
    }
    return plain;
}
