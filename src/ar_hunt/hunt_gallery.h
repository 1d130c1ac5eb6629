#pragma once

namespace Trovi {

// The monsters in their clips, the boss, and a battle.
void AddHuntGallery();

}  // namespace Trovi
