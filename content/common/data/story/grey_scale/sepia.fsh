varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;

void main() {
    vec4 color = v_color * texture2D(u_texture, v_texCoord);
    float light = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    // The colour is premultiplied, so no channel may exceed the alpha.
    gl_FragColor = vec4(min(light * vec3(1.15, 0.96, 0.74), color.a), color.a);
}
