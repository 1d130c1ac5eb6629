VARYING vec2 uv;
VARYING vec2 within;
VARYING vec4 tint;
VARYING float cut;

void MAIN()
{
    // The bias keeps a shrunken picture crisp.
    FRAGCOLOR = texture(picture, uv, -0.6) * vec4(tint.rgb, 1.0) * tint.a;
    if (cut > 0.5)
        FRAGCOLOR *= 1.0 - smoothstep(0.48, 0.5, distance(within, vec2(0.5)));
}
