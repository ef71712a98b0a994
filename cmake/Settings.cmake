# Addresses and keys. Every value here is a DEVELOPMENT value: set your own with -DREVUDA_<NAME>=... for a real service.
# Each becomes a constant of namespace `settings` in the generated header "BuildSettings.h".

set(settings_constants "")
macro(setting name constant value description)
    set(REVUDA_${name} "${value}" CACHE STRING "${description}")
    string(APPEND settings_constants
           "\n/// ${description}\ninline constexpr char ${constant}[] = \"${REVUDA_${name}}\";\n")
endmacro()

setting(SERVER_URL kServerUrl "http://127.0.0.1:18650" "Base address of the game server.")
setting(REQUEST_KEY kRequestKey "DevRequestKey000" "Enciphers the device id in requests (16 characters).")
setting(RESOURCE_KEY kResourceKey "DevResourceKey00" "Enciphers textures, sounds and the version file (16 characters).")
setting(RESOURCE_IV kResourceIv "DevResourceIv000" "Initialisation vector of the resource key (16 characters).")

set(dev "http://127.0.0.1:18650")
setting(WEB_SITE_URL kWebSiteUrl "${dev}" "Scheme and host of the game's web site.")
setting(STATIC_PAGES_URL kStaticPagesUrl "${dev}/static" "Folder of the help pages and the cross-promotion pages.")
setting(NEWS_PAGES_URL kNewsPagesUrl "${dev}/news" "Folder of the news pages.")
setting(NOTICES_PAGE_URL kNoticesPageUrl "${dev}/notices/index.html" "The page of notices.")
setting(OFFICIAL_SITE_URL kOfficialSiteUrl "${dev}/of/index.html" "The official site.")
setting(INQUIRY_FORM_URL kInquiryFormUrl "${dev}/support/inquiry.html" "The inquiry form.")
setting(APP_DOWNLOAD_PAGE_URL kAppDownloadPageUrl "${dev}/static/appdownload/index.html" "Shown during long downloads.")
setting(STORE_PAGE_URL kStorePageUrl "${dev}/store/index.html" "The app's own page in the store.")
setting(PROMOTION_SERVICE_URL kPromotionServiceUrl "${dev}/api/v1/" "Base address of the cross-promotion service.")
setting(LAYOUT_SERVER_URL kLayoutServerUrl "http://dev:dev@127.0.0.1:18650/engine/json" "The developers' layout server.")
setting(DEBUG_FILE_SERVER_URL kDebugFileServerUrl "http://dev:dev@127.0.0.1:18650/debug"
        "The developers' file server, which holds the effects to preview.")
setting(TWITTER_HOST kTwitterHost "twitter.com" "Host of the page that shares a tweet.")
setting(APP_VERSION kAppVersion "1.0.0" "The version that the desktop build reports.")

file(CONFIGURE OUTPUT generated/BuildSettings.h CONTENT
     "// Generated from cmake/Settings.cmake.\n#pragma once\n\nnamespace settings {\n${settings_constants}\n}\n" @ONLY)
