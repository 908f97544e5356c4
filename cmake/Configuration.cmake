# What a publisher sets for its own build: cmake -DTIFFIN_STORE_PAGE=https://... and so on.

set(TIFFIN_STORE_PAGE "https://example.com/store/tiffin-time" CACHE STRING "This game's store page")
set(TIFFIN_DEVELOPER_PAGE "https://example.com/store/developer" CACHE STRING "The maker's page on the store")
set(TIFFIN_HOUSE_GAME_1 "https://example.com/store/game-1" CACHE STRING "Where the first house banner leads")
set(TIFFIN_HOUSE_GAME_2 "https://example.com/store/game-2" CACHE STRING "Where the second house banner leads")
set(TIFFIN_HOUSE_GAME_3 "https://example.com/store/game-3" CACHE STRING "Where the third house banner leads")
set(TIFFIN_FACEBOOK_PAGE "https://example.com/facebook" CACHE STRING "The maker's Facebook page")
set(TIFFIN_TWITTER_PAGE "https://example.com/twitter" CACHE STRING "The maker's Twitter page")
set(TIFFIN_YOUTUBE_CHANNEL "https://example.com/youtube" CACHE STRING "The maker's YouTube channel")
set(TIFFIN_PRIVACY_POLICY "https://example.com/privacy" CACHE STRING "The maker's privacy policy")

set(TIFFIN_AD_APP_ID "example-app-id" CACHE STRING "The ad network's application identifier")
set(TIFFIN_AD_UNIT_1 "example-ad-unit-1" CACHE STRING "The first ad-unit identifier")
set(TIFFIN_AD_UNIT_2 "example-ad-unit-2" CACHE STRING "The second ad-unit identifier")

set(TIFFIN_HOST_CLASS "com/vortmere/gulmerak/GameActivity" CACHE STRING "JNI path of the Java host activity")
