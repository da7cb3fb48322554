# Writes the page's service worker with the page's version: a digest of every file it caches,
# so any change to the game makes browsers install the new files.
#   cmake -DSOURCE=web/sw.js -DPAGE=build/page -P PageVersion.cmake
set(digests)
foreach(file index.html page.js skylift.js skylift.wasm skylift.data manifest.webmanifest
        icon-192.png icon-512.png)
  file(SHA256 ${PAGE}/${file} digest)
  string(APPEND digests ${digest})
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 SKYLIFT_PAGE_VERSION)
configure_file(${SOURCE} ${PAGE}/sw.js @ONLY)
