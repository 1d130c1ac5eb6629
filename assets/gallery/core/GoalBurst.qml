import QtQuick
import kit3d

// Confetti that hides itself once it has played.
Particles {
    script: "ParticleSystem SelfInactive"
    source: "art/particles/confetti"
    count: 60
    duration: 0.9
    life: 0.6
    spread: 180
    speed: 3
    gravity: 3
    size: 0.3
    color: "#FFB020"
    otherColor: "#5B4BFF"
}
