# Build configuration of the game: links, store identifiers and the advertising client's
# values. Override any of them with -D on the cmake command line.

set(NIMBLEROOT_ITUNES_LINK "https://apps.apple.com/app/id604418265" CACHE STRING "This game's iOS store page")
set(NIMBLEROOT_ITUNES_DEV_PAGE "https://apps.apple.com/developer/quillhaven-games/id604418200" CACHE STRING "The maker's iOS store page")
set(NIMBLEROOT_GOOGLE_PLAY_LINK "https://play.google.com/store/apps/details?id=com.quillhaven.nimbleroot" CACHE STRING "This game's Android store page")
set(NIMBLEROOT_GOOGLE_PLAY_DEV_PAGE "https://play.google.com/store/apps/developer?id=Quillhaven+Games" CACHE STRING "The maker's Android store page")
set(NIMBLEROOT_IOS_APP_ID "604418265" CACHE STRING "This game's iOS store identifier")
set(NIMBLEROOT_ANDROID_PACKAGE "com.quillhaven.nimbleroot" CACHE STRING "This game's Android package")
set(NIMBLEROOT_GUIDE_LINK "" CACHE STRING "What the Guide button opens; empty: the guide that comes with the game")
# A build folder configured when the button opened a placeholder address takes the bundled
# guide too, rather than keeping that address in its cache.
if(NIMBLEROOT_GUIDE_LINK STREQUAL "https://quillhaven.example.com/nimbleroot/walkthrough")
  set_property(CACHE NIMBLEROOT_GUIDE_LINK PROPERTY VALUE "")
endif()
set(NIMBLEROOT_SEQUEL_IOS_ID "604418266" CACHE STRING "The sequel's iOS store identifier")
set(NIMBLEROOT_SEQUEL_ANDROID_PACKAGE "com.quillhaven.farrowdeep" CACHE STRING "The sequel's Android package")
set(NIMBLEROOT_LATEST_IOS_ID "604418267" CACHE STRING "The latest game's iOS store identifier")
set(NIMBLEROOT_LATEST_ANDROID_PACKAGE "com.quillhaven.tolliver" CACHE STRING "The latest game's Android package")
set(NIMBLEROOT_SUPPORT_ADDRESS "support@quillhaven.example.com" CACHE STRING "Where feedback mail goes")
set(NIMBLEROOT_ADS_APP_ID "5f1c0a9e3b7d42a8c6e19f04" CACHE STRING "Advertising application identifier")
set(NIMBLEROOT_ADS_SIGNATURE "9c4e2b7a1d0f8e3c6b5a49d2e7f1c0b8a3d6e9f2" CACHE STRING "Advertising application signature")
set(NIMBLEROOT_APP_ID "com.quillhaven.nimbleroot" CACHE STRING "The desktop's name of the game: its desktop entry, metadata and icon")
set(NIMBLEROOT_HOMEPAGE "https://quillhaven.example.com/nimbleroot" CACHE STRING "The game's web page, with its screenshots under screenshots/")

configure_file(${CMAKE_SOURCE_DIR}/app/buildconfig.h.in ${CMAKE_BINARY_DIR}/generated/app/buildconfig.h @ONLY)
