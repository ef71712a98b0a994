#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// Files and ciphers. Bytes travel as strings, and failures are thrown.
namespace content {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path);
/// Reads the file and removes it.
std::string takeFile(const fs::path& path);
/// Atomic, and creates the missing folders.
void writeFile(const fs::path& path, const std::string& bytes);
/// Every file below `folder`, sorted.
std::vector<fs::path> filesBelow(const fs::path& folder);

/// SHA-1, in hexadecimal.
std::string digest(const std::string& bytes);
/// SHA-256, in hexadecimal: what the game checks a downloaded archive against.
std::string archiveHash(const std::string& bytes);
/// Under the resource key.
std::string encipher(const std::string& bytes);

}  // namespace content
