import kit

Picture {
    width: 656
    fit: "cover"
    radius: Theme.cardRadius
}
