.pragma library

// A `color` property would reach a shader in linear light; these materials work in the theme's own colours.
function channels(color, opacity) {
    return Qt.vector4d(color.r, color.g, color.b, color.a * opacity);
}

// The node's opacity times that of everything above it.
function opacityOf(node) {
    let opacity = 1;
    for (let at = node; at; at = at.parent)
        opacity *= at.opacity;
    return opacity;
}

// The flash of the nearest node that has one, from `node` upwards.
function flashOf(node) {
    for (let at = node; at; at = at.parent) {
        if (at.flash !== undefined)
            return channels(at.flashColor, at.flash);
    }
    return Qt.vector4d(0, 0, 0, 0);
}

// Qt draws far to near, after adding the square of a model's bias to its depth: one step outweighs 16384 units.
function depthBias(sortingOrder) {
    return -Math.sign(sortingOrder) * Math.sqrt(Math.abs(sortingOrder)) * 128;
}
