#include "server/core/Cipher.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <memory>

namespace server {
namespace {

constexpr std::size_t kBlockSize = 16;

const unsigned char* bytesOf(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* bufferOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::optional<std::string> runAes(const std::string& input, std::string key, std::string iv, bool enciphers) {
    key.resize(kBlockSize);
    if (iv.size() < kBlockSize) iv.assign(kBlockSize, '\0');

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> aes(EVP_CIPHER_CTX_new(),
                                                                              EVP_CIPHER_CTX_free);
    std::string output(input.size() + kBlockSize, '\0');
    int body = 0;
    int tail = 0;
    if (!EVP_CipherInit_ex(aes.get(), EVP_aes_128_cbc(), nullptr, bytesOf(key), bytesOf(iv), enciphers) ||
        !EVP_CipherUpdate(aes.get(), bufferOf(output), &body, bytesOf(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(aes.get(), bufferOf(output) + body, &tail)) {
        return std::nullopt;
    }
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string encipher(const std::string& plain, const std::string& key, const std::string& iv) {
    return runAes(plain, key, iv, true).value();
}

std::optional<std::string> decipher(const std::string& cipher, const std::string& key, const std::string& iv) {
    return runAes(cipher, key, iv, false);
}

std::string toBase64(const std::string& bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(bufferOf(text), bytesOf(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> fromBase64(const std::string& text) {
    std::string bytes(text.size(), '\0');
    const int length = EVP_DecodeBlock(bufferOf(bytes), bytesOf(text), static_cast<int>(text.size()));
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    if (length < padding) return std::nullopt;
    bytes.resize(length - padding);
    return bytes;
}

std::string digest(const std::string& bytes) {
    unsigned char hash[SHA256_DIGEST_LENGTH];
    SHA256(bytesOf(bytes), bytes.size(), hash);
    std::string text;
    for (const unsigned char byte : hash) {
        text += "0123456789abcdef"[byte >> 4];
        text += "0123456789abcdef"[byte & 15];
    }
    return text;
}

}  // namespace server
