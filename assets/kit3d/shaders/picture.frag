VARYING vec2 uv;
VARYING vec4 tint;

void MAIN()
{
    // The bias keeps a shrunken picture crisp.
    FRAGCOLOR = texture(picture, uv, -0.6) * vec4(tint.rgb, 1.0 - additive) * tint.a;
    if (circular)
        FRAGCOLOR *= 1.0 - smoothstep(0.48, 0.5, distance(uv, vec2(0.5)));
}
