/*
 * Collects debug messages into one growing text, mirrored to a label when there is one.
 */
#include "scaffolding/DialogGUI.h"

#include "platform/services/Culture.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"
#include "platform/services/WallClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {
// Between two entries: " \", a line break, two spaces, 21 asterisks, two spaces, "\", a line
// break and a space.
constexpr std::string_view kSeparator = " \\\n  *********************  \\\n ";
// Guards the separator's exact length, escapes counted as single characters.
static_assert(kSeparator.size() == 31);
}  // namespace

void DialogGUI::Start() {
    if (ClearBtn) ClearBtn->AddListener([this] { Clear(); });
}

void DialogGUI::PrintDialogTMP(std::string_view text) {
    if (!IsDebug) return;
    StartCoroutine(AppendAtEndOfFrame(std::string(text)));
}

// Takes its own copy of the text, because the caller's view may be gone when the routine resumes.
// The time is read after the wait, so it is the moment of appending.
platform::Routine DialogGUI::AppendAtEndOfFrame(std::string text) {
    co_await platform::WaitForEndOfFrame();
    const platform::Services& s = services();
    debugtext +=
        std::string(kSeparator) + s.culture->FormatDateTime(s.clock->LocalNow()) + " - " + text;
    if (debugTMP) debugTMP->text = debugtext;
    s.log->Info(text);
}

void DialogGUI::Clear() {
    debugtext.clear();
    if (debugTMP) debugTMP->text.clear();
}
