#include "UtilClasses/Network/KRTHttpClientApi.h"

#include "BuildSettings.h"
#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/DBHelper.h"
#include "UtilClasses/JsonUtils.h"
#include "UtilClasses/Network/ApiAnswerStore.h"
#include "UtilClasses/Network/ApiPresenter.h"
#include "UtilClasses/Network/RequestCheck.h"
#include "UtilClasses/Print.h"
#include "UtilClasses/Resources/ResourceDownloadClient.h"
#include "UtilClasses/ShownText.h"

namespace {

constexpr char kDatabase[] = "RevudaVezoruApi.db";
constexpr int kFreshSeconds = 3600;
constexpr int kAutoRetries = 3;
constexpr int kIvLength = 16;
constexpr int kEncryptTypeAes = 2;
constexpr int kStatusOk = 200;
constexpr int kNoStatus = -1;
/// The token comes back with every batch; the server's is a word, and a careful one's a few hundred bytes.
constexpr std::size_t kMostTokenBytes = 4 << 10;
constexpr char kBadAnswer[] = "予期しないエラーです";
/// What the server answers a value out of its bounds with, and what the game says of a batch that it does not send
/// for one.
constexpr int kStatusBadRequest = 400;
constexpr char kBadRequest[] = "リクエストが正しくありません。";
constexpr char kNoDeviceId[] =
    "この端末のIDを読み込めませんでした。\n今までのデータを守るため、\n新しいアカウントでは始めません。";

// These only choose a batch's path; many actions are in none of them. They are the client's lists of the paths'
// actions as it has always kept them, in their own spellings: seventeen of their names are nothing that this game
// sends ("sentGreeting", "addBlackList", "storyClear", ...), so they stay one table of words here rather than the
// names of Actions.h, which spell what the game does send.
constexpr std::string_view kGetActions[] = {"status",
                                            "badge",
                                            "footer",
                                            "maxvalue",
                                            "item",
                                            "mypage",
                                            "storyClear",
                                            "nextTicket",
                                            "gacha",
                                            "friendList",
                                            "userStatus",
                                            "friendMessageMe",
                                            "friendMessageOthers",
                                            "blacklist",
                                            "invitation",
                                            "getPresent",
                                            "letter",
                                            "still",
                                            "specialStory",
                                            "userStatusDetail",
                                            "avatar"};
constexpr std::string_view kSetActions[] = {"top",
                                            "completeTicket",
                                            "answerScene",
                                            "completeMission",
                                            "initStory",
                                            "buyItem",
                                            "useItem",
                                            "gacha",
                                            "sellPiece",
                                            "sentGreeting",
                                            "sendMessage",
                                            "deleteMessage",
                                            "deleteFriend",
                                            "addBlackList",
                                            "deleteBlackList",
                                            "socialAge",
                                            "friendRequest",
                                            "friendApproval",
                                            "friendCancel",
                                            "present",
                                            "changeName",
                                            "introduction",
                                            "avatarSwitch",
                                            "changeChara",
                                            "readStory",
                                            "readStill",
                                            "readLetter",
                                            "changeAvatar",
                                            "saveCoordinate",
                                            "updateCoordinate",
                                            "deleteCoordinate",
                                            "deleteAvatar"};
constexpr std::string_view kCheckActions[] = {"firstClear", "acceptLetter", "lovePointMax", "saveCoordinate",
                                              "mission"};

ApiAnswerStore* answerStore = nullptr;
ApiPresenter* installedPresenter = nullptr;

/// The presenter, while there is a main scene for it to show things on.
ApiPresenter* presenter() {
    return installedPresenter && installedPresenter->isMainSceneRunning() ? installedPresenter : nullptr;
}

std::string actionOf(const Variant& entry) {
    return getString(entry.asMap(), "action");
}

bool hasAnyOf(const VariantList& entries, std::span<const std::string_view> actions) {
    return std::ranges::any_of(entries,
                               [&](const auto& entry) { return std::ranges::count(actions, actionOf(entry)); });
}

std::string makeBody(VariantList entries) {
    const std::string iv = CommonUtility::getRandomString(kIvLength);
    VariantMap header{
        {"timestamp", std::to_string(CommonUtility::getClientTime())},
        {"token", answerStore ? answerStore->getToken() : ""},
        {"platform", CommonUtility::getPlatform()},
        {"app_version", CommonUtility::getAppVersion()},
        {"request_encrypt_type", kEncryptTypeAes},
        {"uuid", CommonUtility::encryptToBase64ByAES(settings::kRequestKey, iv, CommonUtility::getUUID())},
        {"iv", iv},
    };
    return JsonUtils::getStringFromMap({{"header", std::move(header)}, {"requests", std::move(entries)}});
}

/// Of several lines with one name the last holds.
VariantMap parseHeaderLines(const std::string& text) {
    VariantMap headers;
    for (const auto& line : CommonUtility::split(text, "\r\n")) {
        const auto pieces = CommonUtility::split(line, ": ", 1);
        if (pieces.size() == 2) headers[pieces[0]] = pieces[1];
    }
    return headers;
}

/// The major and the minor number; nothing when there are fewer pieces.
std::optional<std::pair<int, int>> parseVersion(const std::string& text) {
    const auto pieces = CommonUtility::split(text, ".");
    if (pieces.size() < 2) return std::nullopt;
    return std::pair(Variant(pieces[0]).asInt(), Variant(pieces[1]).asInt());
}

bool announceMaintenance(const VariantMap& headers) {
    if (!presenter() || getString(headers, "Mainte-Mode") != "true") return false;
    if (presenter()->hasMaintenancePopup()) return true;
    presenter()->showMaintenancePopup(
        getString(headers, "Mainte-Title", "只今メンテナンス中です"),
        CommonUtility::getReplaceString(getString(headers, "Mainte-Message"), "<br>", "\n"),
        getString(headers, "Mainte-Script", "悪い。\n時間をおいてまた会いに来いよ。"));
    return true;
}

/// Whether the batch holds a value that the server would refuse for its key's bounds, so that it is not sent. A key or
/// a type that the protocol table does not give is a fault of the game's own code: it is logged, and left to the server
/// to judge.
bool breaksBounds(const VariantList& entries) {
    bool breaks = false;
    for (const Variant& entry : entries) {
        const request_check::Faults faults = request_check::faultsOf(entry);
        for (const std::string& fault : faults.shape) LOG_ERROR("%s", fault.c_str());
        for (const std::string& fault : faults.bounds) LOG("送らないリクエスト: %s", fault.c_str());
        breaks = breaks || !faults.bounds.empty();
    }
    return breaks;
}

bool demandUpdate(const VariantMap& headers) {
    if (installedPresenter && installedPresenter->hasAppUpdatePopup()) return true;
    const auto required = parseVersion(getString(headers, "Binary-Version"));
    const auto installed = parseVersion(CommonUtility::getAppVersion());
    if (!presenter() || !required || !installed || *required <= *installed) return false;
    presenter()->showAppUpdatePopup(getString(headers, "Binary-Url"));
    return true;
}

}  // namespace

void KRTHttpClientApi::setAnswerStore(ApiAnswerStore* store) {
    answerStore = store;
}

void KRTHttpClientApi::setPresenter(ApiPresenter* presenter) {
    installedPresenter = presenter;
}

VariantList KRTHttpClientApi::getNoCacheActions(const VariantList& entries) {
    const std::int64_t now = CommonUtility::getClientTime();
    VariantList stale;
    std::ranges::copy_if(entries, std::back_inserter(stale), [now](const auto& entry) {
        return now - getLastRequestTime(actionOf(entry)) > kFreshSeconds;
    });
    return stale;
}

int KRTHttpClientApi::getLastRequestTime(const std::string& action) {
    const auto rows =
        DBHelper::executeSQL(kDatabase, "select max(timestamp) as latest from RequestInfo where action = ?", {action});
    return rows.empty() ? 0 : getInt(rows.front().asMap(), "latest");
}

void KRTHttpClientApi::addRequestInfo(const VariantList& elements, int time) {
    // One statement, of one text, for the whole answer: a refresh of a dozen actions paid a dozen inserts in the frame
    // it came.
    VariantList actions;
    for (const Variant& element : elements) {
        if (element.isMap()) actions.emplace_back(actionOf(element));
    }
    if (actions.empty()) return;
    DBHelper::executeSQL(kDatabase, "insert into RequestInfo (action, timestamp) select value, ? from json_each(?)",
                         {time, JsonUtils::getStringFromList(actions)});
}

std::string KRTHttpClientApi::getUrl(const VariantList& entries) {
    if (hasAnyOf(entries, kSetActions)) return Request::getUrl(Request::RequestType::Set);
    const bool onlyChecks = hasAnyOf(entries, kCheckActions) && !hasAnyOf(entries, kGetActions);
    return Request::getUrl(onlyChecks ? Request::RequestType::Check : Request::RequestType::Get);
}

void KRTHttpClientApi::post(VariantList entries, krtHttpClientApiCallback callback, bool showLoading,
                            LoadingType loadingType) {
    if (cache_) entries = getNoCacheActions(entries);
    if (entries.empty()) {
        if (callback) callback(UpdateType::NotSent, nullptr);
        return;
    }
    url_ = getUrl(entries);
    param_.clear();
    unsent_ = std::move(entries);
    callback_ = std::move(callback);
    isLoading_ = showLoading;
    loadingType_ = loadingType;
    if (delegate_) delegate_->connectionWillSendRequest();
    sendStored();
}

void KRTHttpClientApi::retry() {
    autoRetryCount_ = 0;
    sendStored();
}

void KRTHttpClientApi::autoRetry() {
    ++autoRetryCount_;
    sendStored();
}

void KRTHttpClientApi::sendStored() {
    // Without its id the device would pass for a new one, and the player's account would be lost to them.
    if (param_.empty() && CommonUtility::getUUID().empty()) {
        reportError(-1, kNoStatus, kNoDeviceId);
        if (delegate_) delegate_->connectionDidSendRequest();
        return;
    }
    // Refused here as the server would refuse it, so that each screen answers it as it answers the server's refusal;
    // a retry is refused again.
    if (param_.empty() && breaksBounds(unsent_)) {
        reportError(kStatusBadRequest, kStatusBadRequest, kBadRequest);
        if (delegate_) delegate_->connectionDidSendRequest();
        return;
    }
    // Made once, so that a retry sends the same body and the server can tell it from a new batch.
    if (param_.empty()) param_ = makeBody(std::exchange(unsent_, {}));
    if (isLoading_ && presenter()) presenter()->showLoadingLayer(true, loadingType_);
    KRTHttpClientInterface::post(url_, param_, VQHttpRequest::ThreadType::Main);
}

void KRTHttpClientApi::hideLoading() const {
    if (isLoading_ && presenter()) presenter()->hideLoadingLayer(false, loadingType_);
}

void KRTHttpClientApi::didSuccessRequest(VQHttpResponse& response) {
    hideLoading();
    const Bytes& header = *response.getResponseHeader();
    const VariantMap headers = parseHeaderLines({header.begin(), header.end()});
    if (announceMaintenance(headers) || demandUpdate(headers)) return;
    handleAnswer(response.getResponseCode(), response.getResponseJson());
}

void KRTHttpClientApi::didFailRequest(long code) {
    LOG("通信に失敗しました / レスポンスコード: %ld", code);
    hideLoading();
    reportError(code, kNoStatus, "");
    if (delegate_) delegate_->connectionDidSendRequest();
}

bool KRTHttpClientApi::isSound(const VariantMap& answer) {
    if (!getValue(answer, "header").isMap()) return false;
    const VariantMap& header = getMap(answer, "header");
    if (getString(header, "token").size() > kMostTokenBytes) return false;
    if (getInt(header, "status") != kStatusOk || !answerStore) return true;
    return std::ranges::all_of(getList(answer, "response"), [](const Variant& element) {
        return !element.isMap() || answerStore->admits(element.asMap());
    });
}

void KRTHttpClientApi::handleAnswer(long code, const VariantMap& answer) {
    // A bad answer keeps nothing of itself, not even the token.
    if (!isSound(answer)) return reportError(code, kNoStatus, kBadAnswer);
    const VariantMap& header = getMap(answer, "header");
    if (answerStore) answerStore->setToken(getString(header, "token"));

    const int status = getInt(header, "status");
    if (status == kStatusOk) {
        acceptAnswer(header, getList(answer, "response"));
    } else if (isAutoRetry_ && autoRetryCount_ < kAutoRetries) {
        autoRetry();
    } else {
        reportError(code, status, getString(header, "error_msg"));
    }
}

void KRTHttpClientApi::acceptAnswer(const VariantMap& header, const VariantList& elements) {
    const int serverTime = getInt(header, "timestamp");
    if (answerStore) answerStore->setServerTime(serverTime);
    if (answerStore) answerStore->willSaveAnswer();
    StorageCheck::Fault fault = StorageCheck::Fault::None;
    {
        // The whole answer in one transaction, as the server applied the batch: a game killed midway keeps none of it
        // rather than a part, and a refresh of a dozen actions commits once instead of twice an action.
        DBHelper::Transaction transaction(kDatabase);
        addRequestInfo(elements, serverTime);
        for (const Variant& element : elements) {
            if (element.isMap() && answerStore) answerStore->saveResponse(element.asMap());
        }
        fault = transaction.commit();
    }
    if (answerStore) answerStore->didSaveAnswer();
    // Nothing of it is stored, so the screens must not go on as if it were; a retry sends the same batch, which the
    // server answers again without doing it twice.
    if (fault != StorageCheck::Fault::None) return reportStorageFault(fault);

    const std::string hash = getString(header, "resource_hash");
    if (hash == ResourceDownloadClient::getLatestHash()) return reportSuccess(callback_, UpdateType::Done);
    ResourceDownloadClient::createDownloadQueFromUrl(
        getString(header, "resource_url"), hash,
        [self = RefPtr(this), callback = callback_](UpdateType type, RequestError*) {
            self->reportSuccess(callback, type);
        });
}

void KRTHttpClientApi::reportSuccess(krtHttpClientApiCallback callback, UpdateType type) const {
    if (callback) callback(type, nullptr);
    if (delegate_) delegate_->connectionDidSendRequest();
}

void KRTHttpClientApi::reportStorageFault(StorageCheck::Fault fault) const {
    LOG_ERROR("答えを保存できませんでした");
    auto* error = RequestError::create();
    error->setResponseCode(kStatusOk);
    error->setErrorMessage(StorageCheck::messageOf(fault));
    error->setStorageFault(fault);
    if (const auto callback = callback_) callback(UpdateType::Failed, error);
}

void KRTHttpClientApi::reportError(long code, int status, const std::string& message) const {
    auto* error = RequestError::create();
    error->setResponseCode(code);
    error->setStatus(status);
    // However it is shown, in a dialog or a popup, the server's message is cut to what a dialog holds.
    error->setErrorMessage(ShownText::cut(message, ShownText::kDialogMessage, ShownText::kDialogLines));
    if (const auto callback = callback_) callback(UpdateType::Failed, error);
}
