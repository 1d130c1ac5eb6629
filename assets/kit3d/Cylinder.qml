// Its axis is y.
Solid {
    mesh: "#Cylinder"
}
