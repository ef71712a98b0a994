/*
 * Moves whole files between disk and strings, and computes the digests and the cipher that the
 * builder relies on. Writes go to a draft beside the target and are then renamed, so a reader sees
 * the old file or the new one, never half of one.
 */
#include "tools/content/Bytes.h"

#include <openssl/evp.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "BuildSettings.h"

namespace content {
namespace {

const unsigned char* raw(const char* text) {
    return reinterpret_cast<const unsigned char*>(text);
}

}  // namespace

std::string readFile(const fs::path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::string takeFile(const fs::path& path) {
    std::string bytes = readFile(path);
    fs::remove(path);
    return bytes;
}

void writeFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    // The thread's id keeps two threads that write the same path from sharing a draft.
    const std::string draft = path.string() + ".part" + std::to_string(gettid());
    // Flushing inside the condition brings write errors to light before the rename, and the
    // temporary stream is closed by then.
    if (!std::ofstream(draft, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush()) {
        throw std::runtime_error("cannot write " + path.string());
    }
    fs::rename(draft, path);
}

std::vector<fs::path> filesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    // With an error code, a missing folder gives an empty list instead of an exception.
    std::error_code absent;
    for (const auto& entry : fs::recursive_directory_iterator(folder, absent)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

namespace {

std::string hexDigest(const std::string& bytes, const EVP_MD* kind) {
    unsigned char hash[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), hash, &length, kind, nullptr);
    std::string text(2 * length, '0');
    // Each call writes two digits and a zero, which the next call overwrites; the last zero lands
    // on the string's own terminator.
    for (unsigned int i = 0; i < length; ++i) std::snprintf(&text[2 * i], 3, "%02x", hash[i]);
    return text;
}

}  // namespace

std::string digest(const std::string& bytes) {
    return hexDigest(bytes, EVP_sha1());
}

std::string archiveHash(const std::string& bytes) {
    return hexDigest(bytes, EVP_sha256());
}

std::string encipher(const std::string& bytes) {
    // Padding adds 1 to 16 bytes, hence the spare room: 10 bytes become 16, and 32 become 48.
    std::vector<unsigned char> cipher(bytes.size() + EVP_MAX_BLOCK_LENGTH);
    int body = 0;
    int tail = 0;
    EVP_CIPHER_CTX* aes = EVP_CIPHER_CTX_new();
    EVP_EncryptInit(aes, EVP_aes_128_cbc(), raw(settings::kResourceKey), raw(settings::kResourceIv));
    EVP_EncryptUpdate(aes, cipher.data(), &body, raw(bytes.data()), static_cast<int>(bytes.size()));
    EVP_EncryptFinal(aes, cipher.data() + body, &tail);
    EVP_CIPHER_CTX_free(aes);
    return {cipher.begin(), cipher.begin() + body + tail};
}

}  // namespace content
