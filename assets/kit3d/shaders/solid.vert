VARYING vec3 facing;
VARYING vec3 toEye;

void MAIN()
{
    facing = mat3(VIEW_MATRIX) * normalize(NORMAL_MATRIX * NORMAL);
    toEye = -(VIEW_MATRIX * MODEL_MATRIX * vec4(VERTEX, 1.0)).xyz;
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
