#pragma once

#include <optional>
#include <string>

namespace server {

// AES-128-CBC with PKCS#7 padding. An initialisation vector shorter than 16 bytes stands for zeros.
std::string encipher(const std::string& plain, const std::string& key, const std::string& iv);
std::optional<std::string> decipher(const std::string& cipher, const std::string& key, const std::string& iv);

std::string toBase64(const std::string& bytes);
std::optional<std::string> fromBase64(const std::string& text);

/// SHA-256, in hexadecimal.
std::string digest(const std::string& bytes);

}  // namespace server
