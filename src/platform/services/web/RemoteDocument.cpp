#include "platform/services/RemoteDocument.h"

#include <emscripten.h>

#include "platform/services/FileDocument.h"
#include "platform/services/web/AddressDocument.h"

namespace {

// clang-format off
EM_JS(int, skylift_in_page, (), { return typeof window === "object" && typeof location === "object"; });
// clang-format on

}  // namespace

namespace platform {

// In a page the document is an address of the page's server; the game run by node (the
// headless command, the tests) has no page and reads a file, as natively.
std::unique_ptr<RemoteDocument> RemoteDocument::Named(const std::string& source,
                                                      BackgroundWork& work) {
    if (skylift_in_page()) {
        return std::make_unique<AddressDocument>(source, work);
    }
    return std::make_unique<FileDocument>(source);
}

}  // namespace platform
