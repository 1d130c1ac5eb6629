.pragma library

// What the engine's animator reads of a set of Clips.
function describe(clips) {
    return clips.map(clip => ({ name: clip.name, duration: clip.duration, loop: clip.loop, events: clip.events }));
}

// Shows one clip at `seconds`; the clip shown before gives back what it moved first. Returns the clip now shown.
function show(clips, shown, name, seconds) {
    const clip = clips.find(each => each.name === name) ?? null;
    if (shown && shown !== clip)
        shown.enabled = false;
    if (clip) {
        clip.currentFrame = seconds;
        clip.enabled = true;
    }
    return clip;
}
