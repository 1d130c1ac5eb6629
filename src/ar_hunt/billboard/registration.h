#pragma once

namespace Trovi {

// The AR billboard and its gallery entry.
void RegisterArBillboard();

}  // namespace Trovi
