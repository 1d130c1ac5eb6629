VARYING vec3 facing;
VARYING vec3 toEye;

const vec3 toLight = vec3(-0.40, 0.69, 0.60);
const vec3 shadowTint = vec3(0.62, 0.58, 0.76);

void MAIN()
{
    vec3 normal = normalize(facing);
    vec3 eye = normalize(toEye);
    float lit = smoothstep(-0.45, 0.9, dot(normal, toLight));
    float rim = pow(1.0 - clamp(dot(normal, eye), 0.0, 1.0), 3.0);
    float shine = pow(max(dot(normal, normalize(toLight + eye)), 0.0), 12.0 + 90.0 * gloss);

    vec3 shaded = paint.rgb * mix(shadowTint, vec3(1.04), lit) + 0.16 * rim + gloss * shine;
    shaded = mix(min(shaded, 1.0), paint.rgb, glow);
    shaded = mix(shaded, flash.rgb, flash.a * min(0.8 + 2.0 * rim, 1.0));
    FRAGCOLOR = vec4(shaded * paint.a, paint.a);
}
