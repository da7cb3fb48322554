#pragma once

#include <filesystem>

#include "platform/services/RemoteDocument.h"

namespace platform {

// The remote configuration's document in a file, read inside the call: a regular file of at
// most kMaxFileBytes (a FIFO is refused, never waited on).
class FileDocument final : public RemoteDocument {
  public:
    explicit FileDocument(std::filesystem::path path) : path_(std::move(path)) {}

    [[nodiscard]] std::string Name() const override { return path_.string(); }
    void Read(Answer answer) override;

  private:
    std::filesystem::path path_;
};

}  // namespace platform
