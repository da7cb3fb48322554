/*
 * Puts a DialogGUI on a canvas of its own and builds the panel it works with. The setting is read
 * once, here, and its value both goes into the component and decides whether the panel shows. The
 * text and button are built either way, so both references are set even when the panel is hidden.
 */
#include "scenes/DebugConsole.h"

#include "platform/engine/Engine.h"
#include "platform/services/Settings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "scaffolding/DialogGUI.h"
#include "scenes/InterfaceElements.h"

namespace {
// Over the game and its panels, under the ads' overlay.
constexpr int kConsoleSortingOrder = 500;
constexpr platform::Color kConsolePanel{0.02f, 0.03f, 0.06f, 0.8f};
constexpr platform::Color kClearBlue{0.25f, 0.45f, 0.8f, 1.0f};
}  // namespace

void BuildDebugConsole(platform::Engine& engine) {
    platform::GameObject& object = engine.CreateObject("Dialog GUI");
    object.transform().AddRect();
    object.AddComponent<platform::Canvas>().sortingOrder = kConsoleSortingOrder;
    auto& console = object.AddComponent<DialogGUI>();
    console.needDontDestroy = true;
    const platform::Settings* settings = engine.services().settings;
    // Without a settings service the flag is false, so the console stays off.
    console.IsDebug = settings && settings->GetBool("debug.console", false);

    platform::GameObject& panel =
        Element(object, "Console", {{0.5f, 1.0f}, {0.0f, -250.0f}, {385.0f, 220.0f}});
    AddImage(panel, "", kConsolePanel, false);
    platform::GameObject& label =
        Element(panel, "Lines", {{0.5f, 0.0f}, {0.0f, 8.0f}, {365.0f, 168.0f}});
    // From 8 above the panel's bottom the text reaches 176 of its 220, below the title.
    console.debugTMP = &AddText(label, "", 13, platform::Text::Align::Left);
    console.debugTMP->bold = false;
    console.debugTMP->richText = true;
    console.debugTMP->scrollToEnd = true;
    AddText(Element(panel, "Title", {{0.0f, 1.0f}, {10.0f, -6.0f}, {200.0f, 32.0f}}), "Console", 16,
            platform::Text::Align::Left);
    console.ClearBtn = &LabelledButton(
        panel, "Clear", {{1.0f, 1.0f}, {-6.0f, -4.0f}, {90.0f, 44.0f}}, kClearBlue, "Clear");
    // Hides only the panel; the object carrying DialogGUI stays active.
    panel.SetActive(console.IsDebug);
}
