#include "platform/services/web/AddressDocument.h"

#include <emscripten.h>

#include <utility>

#include "platform/services/BackgroundWork.h"
#include "platform/services/JsonFile.h"

namespace {

// Numbers every fetch of the page, so a late answer never reaches a document that took the
// place of the one that asked.
int nextRequest = 0;

// The page's documents still there to take an answer. (Macro arguments: no arrow functions,
// which the preprocessor would split.)
// clang-format off
EM_JS(void, skylift_document_opened, (platform::AddressDocument* document), {
    (Module.skyliftDocuments || (Module.skyliftDocuments = new Set())).add(document);
});

EM_JS(void, skylift_document_closed, (platform::AddressDocument* document), {
    Module.skyliftDocuments.delete(document);
});

// The answer is the document's bytes, or why there are none, in the words a file's failure uses.
EM_JS(void, skylift_fetch_document, (platform::AddressDocument* document, int request, const char* address, int maxBytes, int seconds), {
    var name = UTF8ToString(address);
    function answer(ok, data) {
        if (!Module.skyliftDocuments.has(document)) return;
        var bytes = ok ? data : new TextEncoder().encode("cannot read '" + name + "': " + data);
        var at = _malloc(bytes.length + 1);
        HEAPU8.set(bytes, at);
        Module._skylift_document_answered(document, request, ok ? 1 : 0, at, bytes.length);
        _free(at);
    }
    function fail(reason) { setTimeout(function() { answer(false, reason); }, 0); }
    var url;
    try {
        url = new URL(name, location.href);
    } catch (error) {
        return fail("not an address");
    }
    if (url.origin !== location.origin) {
        return fail("not an address of the page's own server (" + location.origin + "), which alone is asked");
    }
    var controller = new AbortController();
    var reason = "";
    function stop(why) {
        reason = why;
        controller.abort();
        throw new Error(why);
    }
    var timer = setTimeout(function() { reason = "no answer in " + seconds + " s"; controller.abort(); }, seconds * 1000);
    var tooLarge = "larger than " + maxBytes + " bytes";
    // A redirect to another origin fails as the address itself would.
    fetch(url.href, {mode: "same-origin", credentials: "same-origin", cache: "no-store", signal: controller.signal})
        .then(function(response) {
            if (!response.ok) stop("the server answered " + response.status + (response.statusText ? " " + response.statusText : ""));
            if (Number(response.headers.get("Content-Length") || 0) > maxBytes) stop(tooLarge);
            if (!response.body) return new Uint8Array(0);
            // The length may be absent or wrong: the limit holds for what is read.
            var reader = response.body.getReader();
            var parts = [];
            var total = 0;
            function more() {
                return reader.read().then(function(chunk) {
                    if (chunk.done) {
                        var all = new Uint8Array(total);
                        var at = 0;
                        parts.forEach(function(part) { all.set(part, at); at += part.length; });
                        return all;
                    }
                    total += chunk.value.length;
                    if (total > maxBytes) stop(tooLarge);
                    parts.push(chunk.value);
                    return more();
                });
            }
            return more();
        })
        .then(function(bytes) {
            clearTimeout(timer);
            answer(true, bytes);
        }, function(error) {
            clearTimeout(timer);
            answer(false, reason || String((error && error.message) || error));
        });
});
// clang-format on

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void skylift_document_answered(platform::AddressDocument* document,
                                                               int request, int ok,
                                                               const char* data, int length) {
    document->Answered(request, ok != 0, std::string(data, static_cast<std::size_t>(length)));
}

namespace platform {

AddressDocument::AddressDocument(std::string address, BackgroundWork& work)
    : address_(std::move(address)), work_(work) {
    skylift_document_opened(this);
}

AddressDocument::~AddressDocument() {
    skylift_document_closed(this);
}

void AddressDocument::Read(Answer answer) {
    const int request = nextRequest++;
    waiting_.emplace(request, std::move(answer));
    skylift_fetch_document(this, request, address_.c_str(), static_cast<int>(kMaxFileBytes),
                           kFetchSeconds);
}

void AddressDocument::Answered(int request, bool ok, std::string data) {
    const auto it = waiting_.find(request);
    if (it == waiting_.end()) return;
    Answer answer = std::move(it->second);
    waiting_.erase(it);
    // The fetch ended between frames; the configuration takes it at the start of the next.
    work_.Run([answer = std::move(answer), ok, data = std::move(data)]() mutable {
        if (ok) {
            answer(std::move(data), {});
        } else {
            answer(std::nullopt, std::move(data));
        }
    });
}

}  // namespace platform
