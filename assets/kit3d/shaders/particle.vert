VARYING vec2 uv;
VARYING vec4 tint;

// Four numbers from 0 to 1 that look random.
vec4 chance(float seed)
{
    vec4 p = fract(seed * vec4(0.1031, 0.1030, 0.0973, 0.1099));
    p += dot(p, p.wzxy + 33.33);
    return fract((p.xxyz + p.yzzw) * p.zywx);
}

void MAIN()
{
    float number = VERTEX.z;
    float lap = loops ? max(floor((time - number * interval) / life), 0.0) : 0.0;
    float born = number * interval + lap * life;
    vec4 flight = chance(17.0 + number * 7.3 + mod(lap, 64.0) * 131.7);
    vec4 look = chance(311.0 + number * 3.1 + mod(lap, 64.0) * 57.3);

    float age = time - born;
    float progress = age / (life * (1.0 - variation * flight.w));
    bool alive = age >= 0.0 && progress < 1.0 && born <= emitUntil;

    float rise = mix(1.0, cos(radians(spread)), flight.x);
    float around = 2.39996 * (number + lap) + flight.y;  // the golden angle spreads even a few evenly
    vec3 direction = vec3(cos(around), 0.0, sin(around)) * sqrt(1.0 - rise * rise) + vec3(0.0, rise, 0.0);
    float travelled = speed * (1.0 - variation * flight.z) * (1.0 - exp(-drag * age)) / drag;
    vec3 place = direction * (radius + travelled) - vec3(0.0, 0.5 * gravity * age * age, 0.0);

    float turn = spin == 0.0 ? 0.0 : 6.28318 * look.x + radians(spin) * age * (look.y * 2.0 - 1.0);
    float size = mix(startSize, endSize, progress) * (1.0 - variation * look.z) * length(MODEL_MATRIX[0].xyz);
    vec2 corner = mat2(cos(turn), sin(turn), -sin(turn), cos(turn)) * (VERTEX.xy - 0.5) * (alive ? size : 0.0);

    uv = VERTEX.xy;
    tint = mix(paint, otherPaint, look.w);
    tint.a *= 1.0 - smoothstep(0.55, 1.0, progress);
    POSITION = PROJECTION_MATRIX * (VIEW_MATRIX * MODEL_MATRIX * vec4(place, 1.0) + vec4(corner, 0.0, 0.0));
}
