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

file(CONFIGURE OUTPUT generated/BuildSettings.h CONTENT
     "// Generated from cmake/Settings.cmake.\n#pragma once\n\nnamespace settings {\n${settings_constants}\n}\n" @ONLY)
