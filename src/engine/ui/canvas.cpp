/*
 * Holds no state of its own: sorting order and match live as properties of the object, match as
 * its enum number, and the pixels per unit are the object's x scale.
 */
#include "engine/ui/canvas.h"

namespace engine {

int Canvas::SortingOrder() const { return Object()->Get("sortingOrder").AsInt(); }
void Canvas::SetSortingOrder(int order) { Object()->Set("sortingOrder", order); }

Canvas::Match Canvas::GetMatch() const { return static_cast<Match>(Object()->Get("match").AsInt()); }
void Canvas::SetMatch(Match match) { Object()->Set("match", static_cast<int>(match)); }
float Canvas::ScaleFactor() const { return Object()->LocalScale().x; }

}  // namespace engine
