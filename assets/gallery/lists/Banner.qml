import kit

// As tall as the strip, which a taller cell would overhang and lose its top to.
Picture {
    width: 656
    height: 280
    fit: "cover"
    radius: Theme.cardRadius
}
