#pragma once
// The three small splitters shared by the field-data reader, the exports and the start-up lists.
#include <string>

#include "platform/base/Array1.h"

namespace vesk {

inline constexpr int kLineTokenSlots = 100;

// Slots 1..100; a split's count says how many are valid.
using LineTokens = base::Array1<std::string>;
inline LineTokens MakeLineTokens() { return LineTokens(kLineTokenSlots); }

// Splits text at runs of blanks (TABs are not separators) into tokens 1..count. Tokens past the
// table's 100 slots are dropped, so count never exceeds the slots. text is consumed: it holds the
// last token afterwards, or is empty.
void SplitOnBlanks(std::string& text, LineTokens& tokens, int& count);

// Takes the first token off text; a token ends at the first blank or comma. The rest is not
// trimmed here (the next call trims it).
void SplitFirstToken(std::string& text, std::string& token);

// Every TAB becomes a blank; the length does not change.
void TabsToBlanks(std::string& text);

}  // namespace vesk
