/*
 * Runs one HTTP transfer from set-up to finished response. perform sets the options, the method
 * and the body file in turn, then blocks in libcurl, which calls back into take for received bytes
 * and into getProgressValueCallBack for progress. Those callbacks leave their findings in the two
 * sinks and in hasStalled_, from which perform afterwards works out why a transfer failed. A body
 * bound for a file is written under a partial name and renamed only at the end.
 */
#include "UtilClasses/Network/CURLRaii.h"

#include "UtilClasses/Network/VQHttpClient.h"
#include "UtilClasses/Print.h"

namespace {

constexpr long kLowSpeedBytesPerSecond = 1;
constexpr long kLowSpeedSeconds = 5;
constexpr long kMostRedirects = 10;
/// The header lines of an answer, and of the answers before it in a chain of redirects.
constexpr std::uint64_t kMostHeaderBytes = 256 << 10;

}  // namespace

CURLRaii::~CURLRaii() {
    if (body_.file) std::fclose(body_.file);
    // The handle goes before the header list, since libcurl does not copy the list and the handle
    // still points to it.
    engine::curl::calls().easy_cleanup(handle_);
    engine::curl::calls().slist_free_all(headers_);
}

void CURLRaii::perform() {
    const VQHttpRequest& request = *response_.getHttpRequest();
    // The first step that fails skips the rest, and nothing is sent; this is then reported like a
    // failed transfer.
    const CURLcode result = init(request) && setMethod(request) && openBodyFile(request)
                                ? engine::curl::calls().easy_perform(handle_)
                                : CURLE_FAILED_INIT;
    // Stays so unless libcurl finishes the transfer, so a failed one never carries a status, even
    // if its header lines had come.
    long code = VQHttpResponse::kNoResponse;
    if (result == CURLE_OK) {
        engine::curl::calls().easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &code);
        LOG("CURLのコード: %ld", code);
    } else {
        LOG("CURLの処理に失敗しました: %d", result);
        // What came of a transfer that failed is not an answer.
        VQHttpResponse::Bytes().swap(*response_.getResponseData());
        // A stall found by isMoving ends the transfer through the callback, which libcurl reports
        // as an abort and not as a timeout, so both are asked.
        response_.setWaitedOut(hasStalled_ || result == CURLE_OPERATION_TIMEDOUT);
        // The client's own reasons come first, because libcurl knows them only as a refused write
        // or an aborted callback.
        response_.setErrorBuffer(body_.isOver || header_.isOver ? "the answer is longer than the client takes"
                                 : hasStalled_                  ? "the answer stalled"
                                 : errorBuffer_[0]              ? errorBuffer_
                                                                : engine::curl::calls().easy_strerror(result));
    }
    // Runs after a failure too, so that the partial file is closed and removed. It then returns
    // true, which keeps the error text set above.
    if (!closeBodyFile(request, code == VQHttpResponse::kOk)) {
        code = VQHttpResponse::kNoResponse;
        response_.setErrorBuffer("the answer could not be written");
    }
    response_.setResponseCode(code);
    response_.setSucceed(code >= 200 && code <= 299);
}

bool CURLRaii::init(const VQHttpRequest& request) {
    for (const auto& line : request.getHeaders()) headers_ = engine::curl::calls().slist_append(headers_, line.c_str());
    body_.bytes = response_.getResponseData();
    body_.most = request.getMostBytes();
    header_.bytes = response_.getResponseHeader();
    header_.most = kMostHeaderBytes;
    // Addresses come from the server's answers too, and must not reach local files or other protocols.
    return handle_ && setOption(CURLOPT_ERRORBUFFER, errorBuffer_) && setOption(CURLOPT_PROTOCOLS_STR, "http,https") &&
           setOption(CURLOPT_TIMEOUT, long{VQHttpClient::getTimeoutForRead()}) &&
           setOption(CURLOPT_CONNECTTIMEOUT, long{VQHttpClient::getTimeoutForConnect()}) &&
           setOption(CURLOPT_NOSIGNAL, 1L) && setOption(CURLOPT_HTTPHEADER, headers_) &&
           setOption(CURLOPT_URL, request.getUrl().c_str()) &&
           // An answer that says how long it is is refused before its first byte.
           setOption(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(body_.most)) &&
           setOption(CURLOPT_WRITEFUNCTION, take) && setOption(CURLOPT_WRITEDATA, &body_) &&
           setOption(CURLOPT_HEADERFUNCTION, take) && setOption(CURLOPT_HEADERDATA, &header_) &&
           setOption(CURLOPT_NOPROGRESS, 0L) && setOption(CURLOPT_XFERINFOFUNCTION, getProgressValueCallBack) &&
           setOption(CURLOPT_XFERINFODATA, this);
}

bool CURLRaii::setMethod(const VQHttpRequest& request) {
    const auto setBody = [&] {
        // libcurl does not copy the body, so the string must stay in place until the transfer
        // ends. The size is given so that a zero byte does not cut it short.
        return setOption(CURLOPT_POSTFIELDS, request.getRequestData().c_str()) &&
               setOption(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.getRequestData().size()));
    };
    const auto followRedirects = [&] {
        return setOption(CURLOPT_FOLLOWLOCATION, 1L) && setOption(CURLOPT_MAXREDIRS, kMostRedirects);
    };
    // Post and Put do not follow redirects: a 302 comes back as the answer itself, and does not
    // count as a success.
    switch (request.getRequestType()) {
        case VQHttpRequest::Type::Get:
            // Less than 1 byte a second for 5 seconds ends the transfer with
            // CURLE_OPERATION_TIMEDOUT, which perform reports as waited out.
            return followRedirects() && setOption(CURLOPT_LOW_SPEED_LIMIT, kLowSpeedBytesPerSecond) &&
                   setOption(CURLOPT_LOW_SPEED_TIME, kLowSpeedSeconds);
        case VQHttpRequest::Type::Post: return setOption(CURLOPT_POST, 1L) && setBody();
        case VQHttpRequest::Type::Put: return setOption(CURLOPT_CUSTOMREQUEST, "PUT") && setBody();
        case VQHttpRequest::Type::Delete: return setOption(CURLOPT_CUSTOMREQUEST, "DELETE") && followRedirects();
        case VQHttpRequest::Type::Unknown: break;
    }
    return false;
}

bool CURLRaii::openBodyFile(const VQHttpRequest& request) {
    if (request.getBodyFile().empty()) return true;
    body_.file = std::fopen(VQHttpRequest::partialPath(request.getBodyFile()).c_str(), "wb");
    return body_.file != nullptr;
}

bool CURLRaii::closeBodyFile(const VQHttpRequest& request, bool isWhole) {
    if (request.getBodyFile().empty()) return true;
    const std::string partial = VQHttpRequest::partialPath(request.getBodyFile());
    // Closing flushes the last bytes, so a full disk may show only here. The exchange leaves null
    // behind, so that the destructor does not close the file again.
    const bool isWritten = body_.file && std::fclose(std::exchange(body_.file, nullptr)) == 0;
    if (isWhole && isWritten && std::rename(partial.c_str(), request.getBodyFile().c_str()) == 0) return true;
    std::remove(partial.c_str());
    // False only when a whole body could not be kept; for an unfinished one there was nothing to
    // keep.
    return !isWhole;
}

// The clock restarts only after a full kProgressBytes since the last mark, so a trickle counts
// once it adds up. Were that 1000 with the mark at 5000, 5900 would change nothing and 6000 would
// move the mark. The clock starts when this object is made, so connecting and waiting for the
// first byte count as well.
bool CURLRaii::isMoving(curl_off_t moved) {
    const Clock::time_point now = Clock::now();
    if (moved - lastProgressBytes_ >= static_cast<curl_off_t>(VQHttpRequest::kProgressBytes)) {
        lastProgressBytes_ = moved;
        lastProgressTime_ = now;
    }
    hasStalled_ = now - lastProgressTime_ > std::chrono::seconds(response_.getHttpRequest()->getStallSeconds());
    return !hasStalled_;
}

// Comparing with the room left, instead of adding first, cannot overflow, as taken never passes
// most. With 90 of 100 taken, a piece of 10 fits and one of 11 is refused whole.
std::size_t CURLRaii::take(char* data, std::size_t size, std::size_t count, void* target) {
    auto& sink = *static_cast<Sink*>(target);
    const std::size_t length = size * count;
    // Returning less than was given ends the transfer.
    if (length > sink.most - sink.taken) {
        sink.isOver = true;
        return 0;
    }
    sink.taken += length;
    // A short write returns fewer bytes than were given, which also ends the transfer.
    if (sink.file) return std::fwrite(data, 1, length, sink.file);
    sink.bytes->insert(sink.bytes->end(), data, data + length);
    return length;
}

int CURLRaii::getProgressValueCallBack(void* self, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t sent) {
    auto& transfer = *static_cast<CURLRaii*>(self);
    // Sent bytes count as movement, so a long upload is not taken for a stall. Once stalled,
    // progress_ is not asked any more.
    const bool goesOn =
        transfer.isMoving(now + sent) && transfer.progress_(static_cast<double>(now), static_cast<double>(total));
    // Anything but 0 makes libcurl abort.
    return goesOn ? 0 : 1;
}
