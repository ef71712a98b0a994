/*
 * Holds the key behind the server's signatures and signs text with it. Without a seed, the key is
 * read from a file in the data folder, or made and stored there when the file does not exist. With
 * a seed, it is derived from that number alone. Signing leaves the key unchanged, so equal texts
 * get equal signatures for as long as the key stays the same.
 */
#include "server/core/Secret.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

#include "server/core/Cipher.h"

namespace server {
namespace {

constexpr std::size_t kKeyBytes = 32;
constexpr char kFile[] = "secret";

// Writes two digits a byte, the high half first: the byte 0xA7 becomes "a7".
std::string hexOf(const unsigned char* bytes, std::size_t length) {
    std::string text;
    for (std::size_t i = 0; i < length; ++i) {
        text += "0123456789abcdef"[bytes[i] >> 4];
        text += "0123456789abcdef"[bytes[i] & 15];
    }
    return text;
}

/// Made once, written whole before it is used, and never shown to anyone but the folder's owner.
std::string makeKey(const std::filesystem::path& file) {
    unsigned char key[kKeyBytes];
    if (RAND_bytes(key, sizeof key) != 1) throw std::runtime_error("no randomness for the server's secret");
    const std::string text = hexOf(key, sizeof key);
    // Written under another name and renamed only once complete, because `keyIn` would refuse a
    // half-written file at every later start.
    const std::filesystem::path made = file.string() + ".new";
    const int descriptor = ::open(made.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // A short write counts as a failure, and `fsync` has to succeed before the rename gives the
    // file its final name.
    const bool written = descriptor >= 0 && ::write(descriptor, text.data(), text.size()) == std::ssize(text) &&
                         ::fsync(descriptor) == 0;
    if (descriptor >= 0) ::close(descriptor);
    if (!written) throw std::runtime_error("cannot write " + made.string());
    std::filesystem::rename(made, file);
    return text;
}

std::string keyIn(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / kFile;
    if (!std::filesystem::exists(file)) return makeKey(file);
    std::ifstream stream(file);
    std::string text;
    stream >> text;
    // A damaged file stops the start and is not replaced, since a new key would change every
    // signature. The key must be exactly 64 lowercase hexadecimal digits; `>>` has already dropped
    // a trailing newline.
    if (text.size() != 2 * kKeyBytes || text.find_first_not_of("0123456789abcdef") != std::string::npos)
        throw std::runtime_error(file.string() + " does not hold the server's secret");
    return text;
}

}  // namespace

Secret::Secret(const std::filesystem::path& folder, std::optional<unsigned> seed)
    : key_(seed ? digest("seed " + std::to_string(*seed)) : keyIn(folder)) {}

std::string Secret::sign(const std::string& text) const {
    unsigned char hash[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // The key is the stored text itself, not the bytes its digits spell; decoding it first would
    // change every signature.
    HMAC(EVP_sha256(), key_.data(), static_cast<int>(key_.size()), reinterpret_cast<const unsigned char*>(text.data()),
         text.size(), hash, &length);
    return hexOf(hash, length);
}

}  // namespace server
