VARYING vec2 uv;
VARYING vec4 tint;

void MAIN()
{
    uv = UV0;
    tint = paint;
    float turn = radians(roll);
    vec2 corner = mat2(cos(turn), sin(turn), -sin(turn), cos(turn)) * ((UV0 - frame.xy) * frame.zw);
    if (billboard) {
        vec2 stretch = vec2(length(MODEL_MATRIX[0].xyz), length(MODEL_MATRIX[1].xyz));
        POSITION = PROJECTION_MATRIX * (VIEW_MATRIX * MODEL_MATRIX[3] + vec4(corner * stretch, 0.0, 0.0));
    } else {
        POSITION = MODELVIEWPROJECTION_MATRIX * vec4(corner, 0.0, 1.0);
    }
}
