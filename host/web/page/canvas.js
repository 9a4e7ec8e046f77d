// The game's canvas and its WebGL context (null where the browser or the device cannot draw with WebGL). The
// drawing buffer keeps no alpha, depth or stencil: the game draws opaque frames of quads.
export const canvas = document.getElementById('game');

export const gl = canvas.getContext('webgl', {alpha: false, antialias: false, depth: false, stencil: false,
                                              premultipliedAlpha: false, preserveDrawingBuffer: false});
