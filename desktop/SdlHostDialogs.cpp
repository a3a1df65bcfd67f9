/*
 * Asks the player questions in SDL message boxes and turns the pressed button into one of the
 * host's answers. Dialogs that need an answer use the enum's numeric values as button ids, hand
 * them to ask() with a fallback, and cast the result back. SDL_ShowMessageBox blocks, so the
 * caller waits until the box is gone.
 */
#include "desktop/SdlHostDialogs.h"

#include <SDL.h>

#include <vector>

#include "engine/Log.h"

namespace {

// Shows a message box with the buttons and returns the id of the one pressed, or
// `fallback` when the box could not be shown or was closed.
int ask(const std::string& title, const std::string& text, const std::vector<SDL_MessageBoxButtonData>& buttons,
        int fallback, Uint32 flags = SDL_MESSAGEBOX_INFORMATION) {
    SDL_MessageBoxData box{};
    box.flags = flags;
    // Null when no GL context is current; the box then has no parent window.
    box.window = SDL_GL_GetCurrentWindow();
    box.title = title.c_str();
    box.message = text.c_str();
    box.numbuttons = static_cast<int>(buttons.size());
    box.buttons = buttons.data();
    // SDL leaves a negative id when the box closes without a button, so no answer may have a
    // negative value.
    int pressed = -1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) {
        eng::log("SdlHostDialogs: no message box: %s", SDL_GetError());
        return fallback;
    }
    return pressed < 0 ? fallback : pressed;
}

}  // namespace

host::PurchaseAnswer SdlHostDialogs::confirmPurchase(const std::string& productName) {
    using A = host::PurchaseAnswer;
    // A box that fails or is closed counts as Cancel, so a purchase needs a real press on Buy.
    int id = ask("Sandbox store", "Buy \"" + productName + "\"? Nothing is charged on the desktop.",
                 {{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, static_cast<int>(A::Buy), "Buy"},
                  {0, static_cast<int>(A::Fail), "Fail"},
                  {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, static_cast<int>(A::Cancel), "Cancel"}},
                 static_cast<int>(A::Cancel));
    return static_cast<A>(id);
}

host::SavedGamesAnswer SdlHostDialogs::chooseSavedGame(bool hasCloudSnapshot) {
    using A = host::SavedGamesAnswer;
    std::vector<SDL_MessageBoxButtonData> buttons = {{0, static_cast<int>(A::SaveToCloud), "Save to cloud"}};
    // Without a snapshot the load button is left out, so LoadFromCloud cannot be returned.
    if (hasCloudSnapshot) buttons.push_back({0, static_cast<int>(A::LoadFromCloud), "Load from cloud"});
    buttons.push_back({SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, static_cast<int>(A::Cancel), "Cancel"});
    int id = ask("Saved games", hasCloudSnapshot ? "A cloud snapshot is stored." : "No cloud snapshot yet.", buttons,
                 static_cast<int>(A::Cancel));
    return static_cast<A>(id);
}

void SdlHostDialogs::showRecords(const std::string& title, const std::string& text) {
    ask(title, text, {{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "OK"}}, 0);
}

host::RatingAnswer SdlHostDialogs::showRatingPrompt(const host::RatingTexts& texts) {
    using A = host::RatingAnswer;
    // The buttons point into the strings of texts, which outlive the blocking call. Escape means
    // Cancel, while a box that yields no button counts as Later.
    int id = ask(texts.title, texts.message,
                 {{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, static_cast<int>(A::Rate), texts.rateButton.c_str()},
                  {0, static_cast<int>(A::Later), texts.laterButton.c_str()},
                  {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, static_cast<int>(A::Cancel), texts.cancelButton.c_str()}},
                 static_cast<int>(A::Later));
    return static_cast<A>(id);
}

void SdlHostDialogs::showAdPlaceholder(const std::string& placement) {
    showRecords("Advertisement", "An interstitial ad (\"" + placement + "\") would show here.");
}
