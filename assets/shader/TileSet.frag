VARYING vec2 uv;
VARYING vec2 fromCenter;

void MAIN()
{
    vec4 ground = blank ? vec4(0.0) : texture(picture, uv, -0.6);
    ground *= 1.0 - smoothstep(0.7, 1.0, length(fromCenter));
    FRAGCOLOR = vec4(ground.rgb + haze.rgb * (1.0 - ground.a), 1.0);
}
