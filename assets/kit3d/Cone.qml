// Its tip points up.
Solid {
    mesh: "#Cone"
    meshBase: -0.5
}
