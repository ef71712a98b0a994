#pragma once

#include "tools/content/Catalogue.h"

namespace content {

/// Writes what has changed of a catalogue to `output`, and removes what is no longer in it. Adds to its faults.
///
///     assets/             the shipped files
///     server/resources/   the archives, and archives.json, which lists them
///     server/masters/     a plain copy of every JSON file
///     server/web/         the pages
///
/// `Files::Loose` writes every file under assets/, those that are downloaded too, and no archives.
enum class Files { Packed, Loose };
void build(Catalogue& catalogue, const fs::path& output, Files files = Files::Packed);

/// Runs `job` for 0 to `count` - 1 on all cores.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& job);

}  // namespace content
