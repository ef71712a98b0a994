/*
 * Keeps the list of archives as loaded and rebuilds the enciphered version file and its hash from
 * it whenever the address or a date changes. Until `setAddress` is called, both are empty.
 */
#include "server/core/Resources.h"

#include "BuildSettings.h"
#include "server/core/Cipher.h"
#include "server/core/Masters.h"

namespace server {
namespace {

void prefixAddresses(Json& node, const std::string& prefix) {
    if (!node.is_structured()) return;
    if (node.contains("zip_url")) node["zip_url"] = prefix + node["zip_url"].get<std::string>();
    for (Json& child : node) prefixAddresses(child, prefix);
}

}  // namespace

Resources::Resources(const std::filesystem::path& folder)
    : archives_(Json::parse(readFile(folder / "archives.json").value_or("{}"))) {}

void Resources::setAddress(const std::string& address) {
    address_ = address;
    seal();
}

void Resources::publishAgain(const std::string& type) {
    Json& date = archives_.at(type).back().at("zip_created_at");
    date = date.get<int>() + 1;
    seal();
}

void Resources::seal() {
    // Prefixing works on a copy; done on `archives_`, a second call would put the address in front
    // twice.
    Json list = archives_;
    prefixAddresses(list, address_ + "/resources/");
    versionFile_ = encipher(list.dump(), settings::kResourceKey, settings::kResourceIv);
    hash_ = digest(versionFile_);
}

}  // namespace server
