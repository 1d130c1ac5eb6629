Solid {
    mesh: "#Sphere"
}
