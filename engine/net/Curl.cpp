/*
 * Loads libcurl at run time on a separate thread and hands out its functions as one table.
 * `loadAhead` and `calls` share a single future, so the work is done once whichever comes first,
 * and `calls` waits for the result. The table exists just when every function was found and the
 * global setup succeeded.
 */
#include "engine/net/Curl.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>

namespace engine::curl {
namespace {

constexpr char kLibrary[] = "libcurl.so.4";

/// Null when the library, or one of its calls, is missing.
std::unique_ptr<const Calls> load() {
    void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    // Casts each symbol to the type its pointer was declared with, which comes from curl's own
    // header. The chain of `&&` below stops at the first missing name.
    const auto find = [library](auto& call, const char* name) {
        call = reinterpret_cast<std::remove_reference_t<decltype(call)>>(dlsym(library, name));
        return call != nullptr;
    };
    auto found = std::make_unique<Calls>();
    decltype(&curl_global_init) globalInit = nullptr;
    const bool isWhole =
        find(globalInit, "curl_global_init") && find(found->easy_init, "curl_easy_init") &&
        find(found->easy_cleanup, "curl_easy_cleanup") && find(found->easy_setopt, "curl_easy_setopt") &&
        find(found->easy_perform, "curl_easy_perform") && find(found->easy_getinfo, "curl_easy_getinfo") &&
        find(found->easy_strerror, "curl_easy_strerror") && find(found->slist_append, "curl_slist_append") &&
        find(found->slist_free_all, "curl_slist_free_all");
    // Set up once, before any handle is made on any thread.
    return isWhole && globalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK ? std::move(found) : nullptr;
}

const std::shared_future<std::unique_ptr<const Calls>>& loading() {
    // The static keeps the future alive. The last future of a `std::async` task waits for it when
    // destroyed, so a temporary would make `loadAhead` block until the library is loaded.
    static const std::shared_future<std::unique_ptr<const Calls>> loaded = std::async(std::launch::async, load).share();
    return loaded;
}

}  // namespace

void loadAhead() {
    loading();
}

const Calls& calls() {
    // Runs once, and later calls just return the pointer. It stays valid because the shared future
    // goes on owning the table.
    static const Calls* const loaded = [] {
        const Calls* found = loading().get().get();
        if (!found) {
            std::fprintf(stderr, "Cannot load %s, which the game needs to reach its server.\n", kLibrary);
            std::exit(1);
        }
        return found;
    }();
    return *loaded;
}

}  // namespace engine::curl
