/*
 * Makes the reader for a named source, here a FileDocument whatever the name; the background work
 * goes unused.
 */
#include "platform/services/RemoteDocument.h"

#include "platform/services/FileDocument.h"

namespace platform {

std::unique_ptr<RemoteDocument> RemoteDocument::Named(const std::string& source,
                                                      BackgroundWork& /*work*/) {
    return std::make_unique<FileDocument>(source);
}

}  // namespace platform
