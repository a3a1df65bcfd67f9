/*
 * Converts a number to a voice; the literal bound 9 is Dung and must grow with the enum.
 */
#include "content/enums/VoiceKind.h"

VoiceKind toVoiceKind(int32_t raw) { return checkedEnum(raw, 0, 9, VoiceKind::Generic, "VoiceKind"); }
