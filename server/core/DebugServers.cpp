// The developers' layout server and file server, which the game reaches under addresses of its build settings. Both
// want the user name and password that those addresses carry.

#include "BuildSettings.h"
#include "server/core/Cipher.h"
#include "server/core/HttpFront.h"

namespace server {
namespace {

/// The "user:password" and the path of an address such as http://user:password@host/path.
struct DebugAddress {
    std::string credentials;
    std::string path;
};

DebugAddress parseAddress(std::string_view url) {
    const auto start = url.find("://");
    const std::string_view rest = start == std::string_view::npos ? url : url.substr(start + 3);
    const auto slash = rest.find('/');
    const std::string_view authority = rest.substr(0, slash);
    const auto at = authority.rfind('@');
    return {at == std::string_view::npos ? "" : std::string(authority.substr(0, at)),
            slash == std::string_view::npos ? "" : std::string(rest.substr(slash))};
}

bool isAuthorised(const BoundedServer::Request& request, const std::string& credentials) {
    constexpr std::string_view kBasic = "Basic ";
    const std::string header = request.header("Authorization");
    if (!header.starts_with(kBasic)) return credentials.empty();
    return fromBase64(header.substr(kBasic.size())) == credentials;
}

void refuse(BoundedServer::Response& response) {
    response.status = 401;
    response.setHeader("WWW-Authenticate", "Basic realm=\"developers\"");
}

}  // namespace

void HttpFront::addDebugServers() {
    // Layouts: an id is a layout's path less "layout/", or a popup's whole path, and ".json".
    const DebugAddress layouts = parseAddress(settings::kLayoutServerUrl);
    post(layouts.path + "/*", [this, layouts](const Request& request, Response& response, const std::string&) {
        if (!isAuthorised(request, layouts.credentials)) return refuse(response);
        const std::filesystem::path masters = game_.options().content / "masters";
        std::error_code ignored;
        const bool isLayout = std::filesystem::is_regular_file(masters / "layout" / request.rest, ignored);
        sendFile(isLayout ? "masters/layout" : "masters", request, response);
    });

    // Files: what the content builder leaves for the developers in debug/.
    const DebugAddress files = parseAddress(settings::kDebugFileServerUrl);
    http_->route("GET", files.path + "/*", [this, files](const Request& request, Response& response) {
        if (!isAuthorised(request, files.credentials)) return refuse(response);
        sendFile("debug", request, response);
    });
}

}  // namespace server
