# Deployment values: one source of truth for the host (generated header) and the
# front end (a JSON file that Vite reads). Tests configure loopback values.
set(KELVARA_SERVICE_BASE_URL "https://api.kelvara.app" CACHE STRING "Maker's service base URL")
set(KELVARA_AI_API_BASE_URL "https://api.kelvara.app/api/v1/ai" CACHE STRING "AI service base URL")
set(KELVARA_GOOGLE_CLIENT_ID "" CACHE STRING "Google OAuth client id")
set(KELVARA_GOOGLE_CLIENT_SECRET "" CACHE STRING "Google OAuth client secret (when one is used)")
set(KELVARA_GOOGLE_AUTH_URL "https://accounts.google.com/o/oauth2/v2/auth" CACHE STRING "Google authorization endpoint")
set(KELVARA_GOOGLE_TOKEN_URL "https://oauth2.googleapis.com/token" CACHE STRING "Google token endpoint")
set(KELVARA_FATSECRET_AUTH_BASE "https://authentication.fatsecret.com" CACHE STRING "FatSecret OAuth host")
set(KELVARA_FATSECRET_API_BASE "https://platform.fatsecret.com" CACHE STRING "FatSecret REST host")
set(KELVARA_HEVY_API_BASE "https://api.hevyapp.com" CACHE STRING "Hevy API host")
set(KELVARA_UPDATE_ENDPOINT "https://updates.kelvara.app/latest.json" CACHE STRING "Update manifest address")
set(KELVARA_UPDATE_PUBKEY "dW50cnVzdGVkIGNvbW1lbnQ6IG1pbmlzaWduIHB1YmxpYyBrZXkgNkYwQzBCRUYzNzk1QjEyNgpSV1Ftc1pVMzd3c01iejh5QWFTRUhnUXJYMGd6cWZheHpnOW9OenQzb3VEaEhwQVZiMS80cGx6dAo="
    CACHE STRING "Base64 of the minisign public-key block that signs updates")
set(KELVARA_FONT_HOST "https://fonts.googleapis.com" CACHE STRING "Web-font stylesheet host")
set(KELVARA_FONT_FILES_HOST "https://fonts.gstatic.com" CACHE STRING "Host of the font files the web-font stylesheet names")
set(KELVARA_PRIVACY_URL "https://kelvara.app/privacy" CACHE STRING "Privacy page the sign-in dialog links to")
set(KELVARA_FATSECRET_TUTORIAL_URL "https://kelvara.app/fatsecret-sync-tutorial" CACHE STRING "Page explaining how to link FatSecret")
set(KELVARA_CATALOG_ATTRIBUTION_URL "https://kelvara.app/exercise-catalogue" CACHE STRING "Exercise catalogue attribution link")
set(KELVARA_EXTRA_CA_FILE "" CACHE FILEPATH "Extra trusted CA bundle (test builds only)")

set(KELVARA_SETTINGS_DIR ${CMAKE_BINARY_DIR}/generated)
configure_file(${CMAKE_SOURCE_DIR}/cmake/build_settings.h.in ${KELVARA_SETTINGS_DIR}/build_settings.h @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/cmake/build-settings.json.in ${KELVARA_SETTINGS_DIR}/build-settings.json @ONLY)
