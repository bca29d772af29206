# What a release sets with -D: the store, the maker's addresses and accounts. The values reach the
# game through state::defaultBuildSettings().
set(ROAMLY_STORE none CACHE STRING "Store target")
set(roamly_stores none apple google amazon)
set_property(CACHE ROAMLY_STORE PROPERTY STRINGS ${roamly_stores})
if(NOT ROAMLY_STORE IN_LIST roamly_stores)
    message(FATAL_ERROR "ROAMLY_STORE must be one of: ${roamly_stores}")
endif()

set(ROAMLY_SERVER_HOST "" CACHE STRING "HOST[:PORT] of the maker's server; empty for none")
set(ROAMLY_SUPPORT_ADDRESS "support@brannic.example" CACHE STRING "Where support mail goes")
set(ROAMLY_WEB_ADDRESS "https://brannic.example/roamly" CACHE STRING "The game's web page")
set(ROAMLY_MERCHANDISE_ADDRESS "https://brannic.example/shop" CACHE STRING "The merchandise page")
set(ROAMLY_APPLE_APP_ID "0000000000" CACHE STRING "The game's id in the Apple store")
set(ROAMLY_PACKAGE_NAME "example.brannic.roamly" CACHE STRING "The game's Android package")

# The maker's other games, as ROAMLY_APP_BRM and so on.
set(roamly_sibling_keys brm brmx snk zbt skg qngl)
set(roamly_sibling_names bramblet brambletmax snarkle zibbeta skygloam quangleo)
set(roamly_sibling_numbers 1 2 3 4 5 6)
foreach(key name number IN ZIP_LISTS roamly_sibling_keys roamly_sibling_names roamly_sibling_numbers)
    string(TOUPPER "ROAMLY_APP_${key}" setting)
    set(${setting} "000000000${number};${name};example.brannic.${name};example.brannic.${name}.amz"
        CACHE STRING "A list: Apple id, URL scheme, Google package, Amazon package")
endforeach()

set(ROAMLY_REBUILD_CODE 3333333333 CACHE STRING "Keypad code: rebuild the player database")
set(ROAMLY_MAIL_CODE 94038261 CACHE STRING "Keypad code: mail the restore code")
set(ROAMLY_UNCHECKED_MAIL_CODE 26490573 CACHE STRING "Keypad code: mail it whatever the progress")

set(ROAMLY_ANALYTICS_KEY_APPLE "" CACHE STRING "Analytics API key for the Apple store")
set(ROAMLY_ANALYTICS_KEY_GOOGLE "" CACHE STRING "Analytics API key for the Google store")
set(ROAMLY_ANALYTICS_KEY_OTHER "" CACHE STRING "Analytics API key for every other store")
set(ROAMLY_ATTRIBUTION_KEY "" CACHE STRING "Developer key of the install-attribution service")
set(ROAMLY_AD_CREDENTIALS "" CACHE STRING "Ad ids and secrets: a list of network.name=value")

# roamly_add_build_settings(<target>): compiles the settings into a target.
function(roamly_add_build_settings target)
    set(adCredentials "")
    foreach(credential IN LISTS ROAMLY_AD_CREDENTIALS)
        if(NOT credential MATCHES "^([A-Za-z0-9.]+)=(.*)$")
            message(FATAL_ERROR "Each of ROAMLY_AD_CREDENTIALS must be network.name=value")
        endif()
        string(APPEND adCredentials "{\"${CMAKE_MATCH_1}\", R\"(${CMAKE_MATCH_2})\"}, ")
    endforeach()

    set(siblingApps "")
    foreach(key IN LISTS roamly_sibling_keys)
        string(TOUPPER "ROAMLY_APP_${key}" setting)
        set(id "[A-Za-z0-9._-]+")
        if(NOT "${${setting}}" MATCHES "^${id};${id};${id};${id}$")
            message(FATAL_ERROR "${setting} must list four identifiers")
        endif()
        list(JOIN ${setting} "\", \"" ids)
        string(APPEND siblingApps "{\"${key}\", {\"${ids}\"}}, ")
    endforeach()

    set(source ${CMAKE_CURRENT_BINARY_DIR}/defaultBuildSettings.cpp)
    configure_file(${PROJECT_SOURCE_DIR}/src/state/defaultBuildSettings.cpp.in ${source} @ONLY)
    target_sources(${target} PRIVATE ${source})
endfunction()
