/*
 * Reads the file and answers before returning, with either the text or the reason it could not be
 * read.
 */
#include "platform/services/FileDocument.h"

#include <exception>

#include "platform/services/JsonFile.h"

namespace platform {

void FileDocument::Read(Answer answer) {
    std::optional<std::string> text;
    std::string failure;
    try {
        text = ReadRegularFile(path_, kMaxFileBytes);
    } catch (const std::exception& error) {
        failure = error.what();  // names the file and the reason
    }
    // Outside the try, so an exception from the answer itself is not taken for a failed read.
    answer(std::move(text), std::move(failure));
}

}  // namespace platform
