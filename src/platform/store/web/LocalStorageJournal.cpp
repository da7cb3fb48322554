/*
 * Keeps journal entries in localStorage through small JavaScript functions that read and write the
 * wasm heap directly. Put and Remove pass pointers with lengths, so texts need no terminator.
 * Reading back takes a listing into a JavaScript array first, then a length and a copy call per
 * text.
 */
#include "platform/store/web/LocalStorageJournal.h"

#include <emscripten.h>

#include "platform/services/Log.h"

namespace {

// Bytes travel as JavaScript strings of char codes 0-255, so nothing is lost to UTF-8. (Macro
// arguments: no arrow functions, which the preprocessor would split.)
// clang-format off
EM_JS(int, skylift_journal_put, (const char* key, int keyLength, const char* entry, int entryLength), {
    function text(at, length) {
        // Built in pieces because apply passes each byte as an argument and engines limit how many
        // a call takes; 10000 bytes go as 4096, 4096 and 1808.
        var s = "";
        for (var i = 0; i < length; i += 4096) {
            s += String.fromCharCode.apply(null, HEAPU8.subarray(at + i, at + Math.min(length, i + 4096)));
        }
        return s;
    }
    try {
        localStorage.setItem("skylift.journal." + text(key, keyLength), text(entry, entryLength));
        return 1;
    } catch (error) {
        // setItem throws when the quota is exceeded; the 0 turns that into a result Put can test.
        return 0;
    }
});

EM_JS(void, skylift_journal_remove, (const char* key, int keyLength), {
    var s = "";
    for (var i = 0; i < keyLength; ++i) s += String.fromCharCode(HEAPU8[key + i]);
    localStorage.removeItem("skylift.journal." + s);
});

// The entries are listed once, then read out one text at a time: its length, then its bytes.
EM_JS(int, skylift_journal_list, (), {
    var prefix = "skylift.journal.";
    var list = [];
    for (var i = 0; i < localStorage.length; ++i) {
        var name = localStorage.key(i);
        // Key and entry are pushed side by side, so entry i has its key at 2i and its text at 2i +
        // 1.
        if (name.startsWith(prefix)) list.push(name.substring(prefix.length), localStorage.getItem(name));
    }
    Module.skyliftJournalList = list;
    return list.length / 2;
});

EM_JS(int, skylift_journal_length, (int text), { return Module.skyliftJournalList[text].length; });

EM_JS(void, skylift_journal_copy, (int text, char* into), {
    var s = Module.skyliftJournalList[text];
    for (var i = 0; i < s.length; ++i) HEAPU8[into + i] = s.charCodeAt(i);
});
// clang-format on

std::string ListedText(int index) {
    // The string gets its full size first, because the copy writes straight into its buffer
    // without checking bounds.
    std::string text(static_cast<std::size_t>(skylift_journal_length(index)), '\0');
    skylift_journal_copy(index, text.data());
    return text;
}

}  // namespace

namespace platform {

void LocalStorageJournal::Put(std::string_view key, std::string_view entry) {
    if (skylift_journal_put(key.data(), static_cast<int>(key.size()), entry.data(),
                            static_cast<int>(entry.size()))) {
        return;
    }
    if (toldRefused_) return;
    // Never cleared, so later refusals by this object stay silent even after a successful write.
    toldRefused_ = true;
    log_.Error("save journal: the browser refused a write; the save keeps it from the next sync");
}

void LocalStorageJournal::Remove(std::string_view key) {
    skylift_journal_remove(key.data(), static_cast<int>(key.size()));
}

std::map<std::string, std::string> LocalStorageJournal::Entries() const {
    std::map<std::string, std::string> entries;
    const int count = skylift_journal_list();
    for (int i = 0; i < count; ++i) entries[ListedText(2 * i)] = ListedText(2 * i + 1);
    return entries;
}

}  // namespace platform
