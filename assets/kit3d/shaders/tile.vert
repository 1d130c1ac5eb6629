VARYING vec2 uv;
VARYING vec2 fromCenter;

void MAIN()
{
    vec2 shown = part.xy + UV0 * part.zw;
    uv = vec2(shown.x, 1.0 - shown.y);
    fromCenter = place.xy + UV0 * place.z;
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(UV0.x, 0.0, UV0.y, 1.0);
}
