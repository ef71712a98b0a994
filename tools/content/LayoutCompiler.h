#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace content {

/// What the short form of layouts (docs/content.md, "Layouts") stands for.
struct CompiledLayouts {
    struct File {
        std::string path;
        std::string json;
    };
    struct Fault {
        int line;
        std::string sentence;
    };

    std::vector<File> files;
    /// Each faulty line is left out of its layout.
    std::vector<Fault> faults;
};

CompiledLayouts compileLayouts(std::string_view source);

}  // namespace content
