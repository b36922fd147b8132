// The number and timer labels: a value zero-padded to its digit count, a time as the game shows it.

#include "core/global_var.h"
#include "core/label_formats.h"
#include "platform/label/label.h"

void GlobalVar::setLabelWithValue(eng::Label* label, int value, int digits) {
    if (!label) return;
    if (const auto text = game::zeroPadded(value, digits)) label->setString(*text);
}

void GlobalVar::setLabelTimer(eng::Label* label, int seconds) {
    if (label) label->setString(game::timerText(seconds));
}
