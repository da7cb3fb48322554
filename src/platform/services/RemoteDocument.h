#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class BackgroundWork;

// Where the remote configuration's document comes from: a file, or in a browser page an address
// of the page's own server. Read answers exactly once, with the document's text or, with no
// text, why there is none (naming the document); a file answers inside the call, which already
// runs on the services' background work, an address on a later frame.
class RemoteDocument {
  public:
    using Answer = std::function<void(std::optional<std::string> text, std::string failure)>;

    virtual ~RemoteDocument() = default;

    // The document named by the "remoteConfig.source" setting: natively a file; in a page an
    // address, fetched by the browser, whose answers come back through `work`.
    static std::unique_ptr<RemoteDocument> Named(const std::string& source, BackgroundWork& work);

    // How a failure to understand the document names it.
    [[nodiscard]] virtual std::string Name() const = 0;
    virtual void Read(Answer answer) = 0;
};

}  // namespace platform
