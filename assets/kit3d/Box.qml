Solid {
    mesh: "#Cube"
}
