VARYING vec2 uv;
VARYING vec2 fromCenter;

// The flat view's ground: the tiles as they are, without the haze that the leaning view fades into.
void MAIN()
{
    vec4 ground = blank ? vec4(0.0) : texture(picture, uv, -0.6);
    float inside = step(max(abs(fromCenter.x), abs(fromCenter.y)), 1.0);
    FRAGCOLOR = vec4(ground.rgb * inside + haze.rgb * (1.0 - ground.a * inside), 1.0);
}
