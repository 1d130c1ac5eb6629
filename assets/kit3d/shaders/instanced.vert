VARYING vec2 uv;
VARYING vec2 within;
VARYING vec4 tint;
VARYING float cut;

// An instance's data is where its picture lies in the atlas, its colour the tint. A billboard's matrix holds its anchor
// in the world as the last column, and in the camera's plane the corner's offset from the texture coordinates: the
// first two columns times them, plus the third. Any other quad's matrix takes the texture coordinates to the world.
void MAIN()
{
    vec4 picture = INSTANCE_DATA;
    within = UV0;
    uv = picture.xy + UV0 * vec2(abs(picture.z), picture.w);
    cut = picture.z < 0.0 ? 1.0 : 0.0;
    tint = INSTANCE_COLOR;
    mat4 place = INSTANCE_MODEL_MATRIX;
    if (billboard) {
        vec2 corner = mat2(place[0].xy, place[1].xy) * UV0 + place[2].xy;
        POSITION = PROJECTION_MATRIX * (VIEW_MATRIX * vec4(place[3].xyz, 1.0) + vec4(corner, 0.0, 0.0));
    } else {
        POSITION = INSTANCE_MODELVIEWPROJECTION_MATRIX * vec4(UV0, 0.0, 1.0);
    }
}
