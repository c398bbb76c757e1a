#pragma once
// Text fields of the records between the windows and the files: a stored
// text is shown up to its first NUL byte, and a typed text goes back into
// its field only when Windows-1252 holds every character of it.
#include <cstddef>
#include <string>
#include <string_view>

#include "offline/records/fixed_text.h"
#include "store/status.h"

namespace vorkan::offline {

// The stored bytes up to the first NUL (a field never read from a file is
// all NUL and shows as nothing), padding included.
std::string_view shownBytes(std::string_view stored);

template <std::size_t N>
std::string_view shownBytes(const records::FixedText<N>& stored) {
    return shownBytes(stored.view());
}

// The stored bytes as a text box shows them for editing: up to the first NUL,
// without the spaces that pad the field, so that typing at the end of the
// box adds to the text itself.
std::string_view editableBytes(std::string_view stored);

// Whether a Windows-1252 byte is a control character: 0 to 31, 127, and the
// five bytes the code page leaves undefined, which read as control characters.
bool isControlByte(char byte);

// The Windows-1252 bytes of a typed text (UTF-8), or a French message naming
// the field (`fieldLabel`, UTF-8) and the first character that the server's
// files cannot hold: one outside Windows-1252, or a control character (a
// pasted line break or tab), which a one-line field cannot show.
Result<std::string> typedBytes(std::string_view utf8, std::string_view fieldLabel);

// What a text box of a field of `size` characters says when it cut what was
// typed or pasted to that length (UTF-8), naming the field by `fieldLabel`.
std::string cutTextMessage(std::string_view fieldLabel, std::size_t size);

// The field's value for a typed text: converted, then cut to N bytes or
// padded with spaces.
template <std::size_t N>
Result<records::FixedText<N>> typedText(std::string_view utf8, std::string_view fieldLabel) {
    auto bytes = typedBytes(utf8, fieldLabel);
    if (!bytes) return Result<records::FixedText<N>>::failure(bytes.message());
    return records::FixedText<N>(bytes.value());
}

}  // namespace vorkan::offline
