#pragma once
// Properties of Unicode code points that the text layout needs.

namespace eng {

// Default-ignorable code points: variation selectors, zero-width joiners and
// spaces, bidirectional marks, the byte-order mark, tags and the like. Text
// shows them as nothing at all: no glyph and no advance.
bool isDefaultIgnorable(char32_t c);

}  // namespace eng
