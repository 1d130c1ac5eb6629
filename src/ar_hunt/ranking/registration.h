#pragma once

namespace Trovi {

// The ranking popup and its gallery entries.
void RegisterRankingPopUp();

}  // namespace Trovi
