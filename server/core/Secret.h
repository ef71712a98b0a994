#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace server {

/// The server's own secret: 256 random bits, made on its first start and kept in its data folder, readable by its
/// owner only. It keys the random choices and the codes that players give each other, so that neither can be worked
/// out from outside. Throws `std::runtime_error` when the folder cannot hold it.
class Secret {
public:
    /// A test that gives a seed has a secret made of it, so that what it sees repeats; the folder is not touched.
    explicit Secret(const std::filesystem::path& folder, std::optional<unsigned> seed = std::nullopt);

    /// A keyed digest (HMAC-SHA-256) of `text`, in hexadecimal.
    std::string sign(const std::string& text) const;

private:
    std::string key_;
};

}  // namespace server
