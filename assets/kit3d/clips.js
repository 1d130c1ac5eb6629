.pragma library

// What the engine's animator reads of a holder's clips, and how it shows one: the Animator and any 2D item that
// plays Clips with `widget: "Animator"` share these.

function describe(clips) {
    return clips.map(clip => ({ name: clip.name, duration: clip.duration, loop: clip.loop, events: clip.events }));
}

// The last clip gives back what it moved before the next one takes hold.
function show(holder, name, seconds) {
    const clip = holder.clips.find(each => each.name === name) ?? null;
    if (holder.shownClip && holder.shownClip !== clip)
        holder.shownClip.enabled = false;
    holder.shownClip = clip;
    if (!clip)
        return;
    clip.currentFrame = seconds;
    clip.enabled = true;
}
