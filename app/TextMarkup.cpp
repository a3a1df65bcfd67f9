/*
 * Turns one mark-up character into its action through a single switch, keeping no state between
 * calls.
 */
#include "app/TextMarkup.h"

TextMarkup::Code TextMarkup::codeOf(char c) {
    // Folds only ASCII A to Z, so 'R' becomes 'r' and shares its case; other bytes pass unchanged,
    // whatever the locale.
    const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    switch (lower) {
        case 'r': return {CodeKind::Colour, {255, 71, 71}};
        case 'g': return {CodeKind::Colour, {0, 255, 0}};
        case 'b': return {CodeKind::Colour, {55, 159, 255}};
        case 'k': return {CodeKind::Colour, {0, 0, 0}};
        case 'w': return {CodeKind::Colour, {255, 255, 255}};
        case 'o': return {CodeKind::Colour, {255, 127, 0}};
        case 'y': return {CodeKind::Colour, {255, 213, 18}};
        case 'v': return {CodeKind::Colour, {222, 101, 252}};
        case 'n': return {CodeKind::LineBreak, {}};
        case '/': return {CodeKind::ResetColour, {}};
        default: return {};
    }
}
