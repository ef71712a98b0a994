#pragma once

#include <curl/curl.h>

namespace engine::curl {

/// The calls made of libcurl. The library brings two dozen others (name lookups, logins, other protocols' crypto),
/// whose loading would hold up the start of the program, so it is not linked: `loadAhead` loads it on a thread of its
/// own while the game starts, and the first call waits for it.
struct Calls {
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_perform) easy_perform;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;
};

/// Starts loading the library, and setting it up, on a thread of its own.
void loadAhead();
/// The library's calls, once it is loaded and set up. A program that cannot load it ends, as it would if linked.
const Calls& calls();

}  // namespace engine::curl
