#pragma once

#include "wallet/wizards/amount_text.h"

namespace Trovi {

// The older screens refuse an amount of zero or below as no amount at all: a negative order would move tokens the
// other way, and one of zero moves nothing.
inline bool IsAboveZero(const AmountText& amount) { return !amount.IsNegative() && amount != AmountText(); }

}  // namespace Trovi
