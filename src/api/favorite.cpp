/*
 * Hands the eight favourite commands to RegisterCommands in one list; a type declared in the
 * header is registered here only if the list names it.
 */
#include "api/favorite.h"

#include "api/families.h"
#include "net/command/register_commands.h"

namespace Trovi::API {

void RegisterFavoriteCommands() {
  RegisterCommands<AddVideoToUsersFavorites, DeleteVideoToUsersFavorites, AddTagToUsersFavorites,
                   DeleteTagFromUsersFavorites, AddSoundToUsersFavorites, DeleteSoundFromUsersFavorites, FavoriteTags,
                   FavoriteSound>();
}

}  // namespace Trovi::API
