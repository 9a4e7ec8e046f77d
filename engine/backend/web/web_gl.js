// The web backend's drawing: textures from straight RGBA, and a frame's runs of quads drawn into the canvas's
// letterbox with normal or additive blending, as the desktop's SDL renderer blends them. The C++ side (web_draw)
// keeps the frame; this draws it. Where the canvas is not 4:3 (a phone, a tall window) the bars beside the frame show
// the same frame scaled to cover the canvas, blurred and darkened, so that they carry on the scene's colours rather
// than cut it off with black, and nothing in them reads as part of the scene (a tap there finds nothing). After a
// lost context restore() makes the program and buffers again; the game then re-creates every texture. Put into game.js
// with --pre-js; web_engine.js makes the one the game draws with.

class HoWebGl {
  constructor(gl) {
    this.gl = gl;
    this.textures = new Map();
    this.missingRuns = 0;
    this.maxQuads = 16384;  // per draw call, so that 16-bit indices reach every vertex
    this.setUp();
  }

  setUp() {
    const gl = this.gl;
    const shader = (type, text) => {
      const s = gl.createShader(type);
      gl.shaderSource(s, text);
      gl.compileShader(s);
      if (!gl.getShaderParameter(s, gl.COMPILE_STATUS) && !gl.isContextLost())
        throw new Error('shader: ' + gl.getShaderInfoLog(s));
      return s;
    };
    const program = gl.createProgram();
    gl.attachShader(program, shader(gl.VERTEX_SHADER, `
      attribute vec2 position;
      attribute vec2 uv;
      attribute vec4 colour;
      uniform vec2 frame;
      varying vec2 vUv;
      varying vec4 vColour;
      void main() {
        gl_Position = vec4(position / frame * 2.0 - 1.0, 0.0, 1.0);
        vUv = uv;
        vColour = colour;
      }`));
    gl.attachShader(program, shader(gl.FRAGMENT_SHADER, `
      precision mediump float;
      uniform sampler2D picture;
      uniform float shade;
      varying vec2 vUv;
      varying vec4 vColour;
      void main() {
        vec4 c = texture2D(picture, vUv) * vColour;
        gl_FragColor = vec4(c.rgb * shade, c.a);
      }`));
    gl.linkProgram(program);
    this.program = program;
    this.position = gl.getAttribLocation(program, 'position');
    this.uv = gl.getAttribLocation(program, 'uv');
    this.colour = gl.getAttribLocation(program, 'colour');
    this.frame = gl.getUniformLocation(program, 'frame');
    this.shade = gl.getUniformLocation(program, 'shade');

    this.vertexBuffer = gl.createBuffer();
    this.indexBuffer = gl.createBuffer();
    const indices = new Uint16Array(this.maxQuads * 6);
    for (let q = 0; q < this.maxQuads; ++q) {
      // Corners in order around the quad: two triangles, 0 1 2 and 0 2 3.
      indices.set([q * 4, q * 4 + 1, q * 4 + 2, q * 4, q * 4 + 2, q * 4 + 3], q * 6);
    }
    gl.bindBuffer(gl.ELEMENT_ARRAY_BUFFER, this.indexBuffer);
    gl.bufferData(gl.ELEMENT_ARRAY_BUFFER, indices, gl.STATIC_DRAW);
    // Quads without a picture are plain colour: one white texel.
    this.white = this.makeTexture(1, 1, new Uint8Array([255, 255, 255, 255]));
    this.quadBuffer = gl.createBuffer();
    this.blurSteps = null;  // made when bars are first drawn
  }

  // The bars' blur: the frame drawn small, then smaller, each step averaging the one before (linear filtering);
  // the smallest, stretched over the canvas, is the blurred scene. Two framebuffers with their textures.
  blurTargets() {
    if (this.blurSteps) return this.blurSteps;
    const gl = this.gl;
    this.blurSteps = [[128, 96], [32, 24]].map(([width, height]) => {
      const texture = this.makeTexture(width, height, null);
      const framebuffer = gl.createFramebuffer();
      gl.bindFramebuffer(gl.FRAMEBUFFER, framebuffer);
      gl.framebufferTexture2D(gl.FRAMEBUFFER, gl.COLOR_ATTACHMENT0, gl.TEXTURE_2D, texture, 0);
      gl.bindFramebuffer(gl.FRAMEBUFFER, null);
      return {width, height, texture, framebuffer};
    });
    return this.blurSteps;
  }

  // One picture over the whole frame (`texture` the size of the frame's shape, row 0 at the bottom, as a
  // framebuffer's), with the program's frame of `frameWidth` x `frameHeight` points.
  drawWhole(texture, frameWidth, frameHeight) {
    const gl = this.gl;
    const corners = new ArrayBuffer(4 * 20), floats = new Float32Array(corners), bytes = new Uint8Array(corners);
    [[0, 0, 0, 0], [frameWidth, 0, 1, 0], [frameWidth, frameHeight, 1, 1], [0, frameHeight, 0, 1]].forEach((c, i) => {
      floats.set(c, i * 5);
      bytes.fill(255, i * 20 + 16, i * 20 + 20);
    });
    gl.bindBuffer(gl.ARRAY_BUFFER, this.quadBuffer);
    gl.bufferData(gl.ARRAY_BUFFER, corners, gl.STREAM_DRAW);
    gl.vertexAttribPointer(this.position, 2, gl.FLOAT, false, 20, 0);
    gl.vertexAttribPointer(this.uv, 2, gl.FLOAT, false, 20, 8);
    gl.vertexAttribPointer(this.colour, 4, gl.UNSIGNED_BYTE, true, 20, 16);
    gl.bindTexture(gl.TEXTURE_2D, texture);
    gl.disable(gl.BLEND);
    gl.drawElements(gl.TRIANGLES, 6, gl.UNSIGNED_SHORT, 0);
    gl.enable(gl.BLEND);
    gl.bindBuffer(gl.ARRAY_BUFFER, this.vertexBuffer);
  }

  makeTexture(width, height, pixels) {
    const gl = this.gl;
    const texture = gl.createTexture();
    if (!texture) return null;
    gl.bindTexture(gl.TEXTURE_2D, texture);
    gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, false);
    gl.pixelStorei(gl.UNPACK_ALIGNMENT, 1);
    gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, width, height, 0, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
    return texture;
  }

  // 1 when the texture was made; 2 while the context is lost (the game makes it again on restore); 0 when it
  // cannot be made at all (larger than the device takes).
  texture(id, width, height, pixels) {
    if (this.gl.isContextLost()) return 2;
    const maxSize = this.gl.getParameter(this.gl.MAX_TEXTURE_SIZE);
    if (width > maxSize || height > maxSize) return 0;
    const texture = this.makeTexture(width, height, pixels);
    if (!texture) return this.gl.isContextLost() ? 2 : 0;
    this.textures.set(id, texture);
    return 1;
  }

  deleteTexture(id) {
    const texture = this.textures.get(id);
    if (texture) this.gl.deleteTexture(texture);
    this.textures.delete(id);
  }

  // The context is gone, and its textures with it.
  forgetTextures() { this.textures.clear(); }

  restore() {
    this.textures.clear();
    this.setUp();
  }

  // Returns the draw calls made.
  draw(box, vertexBytes, vertexCount, runs, runCount) {
    const gl = this.gl;
    if (gl.isContextLost()) return 0;
    gl.viewport(0, 0, box.pixelWidth, box.pixelHeight);
    gl.disable(gl.SCISSOR_TEST);
    gl.clearColor(0, 0, 0, 1);
    gl.clear(gl.COLOR_BUFFER_BIT);
    if (vertexCount === 0) return 0;
    const width = Math.round(box.frameWidth * box.scale), height = Math.round(box.frameHeight * box.scale);
    const left = Math.round(box.offsetX), top = Math.round(box.offsetY);
    gl.useProgram(this.program);
    gl.uniform2f(this.frame, box.frameWidth, box.frameHeight);
    gl.bindBuffer(gl.ARRAY_BUFFER, this.vertexBuffer);
    gl.bufferData(gl.ARRAY_BUFFER, vertexBytes, gl.STREAM_DRAW);
    gl.bindBuffer(gl.ELEMENT_ARRAY_BUFFER, this.indexBuffer);
    gl.enableVertexAttribArray(this.position);
    gl.enableVertexAttribArray(this.uv);
    gl.enableVertexAttribArray(this.colour);
    gl.enable(gl.BLEND);
    gl.activeTexture(gl.TEXTURE0);
    this.missingRuns = 0;  // runs of this frame whose texture is not there (tests read it)
    let calls = 0;
    if (width < box.pixelWidth - 1 || height < box.pixelHeight - 1) {
      // The bars: the frame blurred (drawn small, then smaller), scaled to cover the canvas and darkened; then the
      // frame's own place cleared for it.
      const [first, second] = this.blurTargets();
      gl.uniform1f(this.shade, 1.0);
      gl.bindFramebuffer(gl.FRAMEBUFFER, first.framebuffer);
      gl.viewport(0, 0, first.width, first.height);
      gl.clear(gl.COLOR_BUFFER_BIT);
      calls += this.drawRuns(runs, runCount);
      gl.bindFramebuffer(gl.FRAMEBUFFER, second.framebuffer);
      gl.viewport(0, 0, second.width, second.height);
      this.drawWhole(first.texture, box.frameWidth, box.frameHeight);
      gl.bindFramebuffer(gl.FRAMEBUFFER, null);
      const cover = Math.max(box.pixelWidth / box.frameWidth, box.pixelHeight / box.frameHeight);
      const coverWidth = Math.round(box.frameWidth * cover), coverHeight = Math.round(box.frameHeight * cover);
      gl.viewport(Math.round((box.pixelWidth - coverWidth) / 2), Math.round((box.pixelHeight - coverHeight) / 2),
                  coverWidth, coverHeight);
      gl.uniform1f(this.shade, 0.3);
      this.drawWhole(second.texture, box.frameWidth, box.frameHeight);
      calls += 2;
      gl.enable(gl.SCISSOR_TEST);
      gl.scissor(left, box.pixelHeight - top - height, width, height);
      gl.clear(gl.COLOR_BUFFER_BIT);
      gl.disable(gl.SCISSOR_TEST);
    }
    gl.viewport(left, box.pixelHeight - top - height, width, height);
    gl.uniform1f(this.shade, 1.0);
    return calls + this.drawRuns(runs, runCount);
  }

  drawRuns(runs, runCount) {
    const gl = this.gl;
    let calls = 0;
    for (let r = 0; r < runCount; ++r) {
      const id = runs[r * 4], additive = runs[r * 4 + 1] === 1, first = runs[r * 4 + 2], count = runs[r * 4 + 3];
      const texture = id === 0 ? this.white : this.textures.get(id);
      if (!texture) {  // lost, or destroyed since the frame was made
        ++this.missingRuns;
        continue;
      }
      gl.bindTexture(gl.TEXTURE_2D, texture);
      // Straight alpha, as the desktop blends: normal is "over", additive adds the colour and keeps the alpha.
      if (additive) gl.blendFuncSeparate(gl.SRC_ALPHA, gl.ONE, gl.ZERO, gl.ONE);
      else gl.blendFuncSeparate(gl.SRC_ALPHA, gl.ONE_MINUS_SRC_ALPHA, gl.ONE, gl.ONE_MINUS_SRC_ALPHA);
      for (let done = 0; done < count; done += this.maxQuads * 4) {
        const base = (first + done) * 20;
        gl.vertexAttribPointer(this.position, 2, gl.FLOAT, false, 20, base);
        gl.vertexAttribPointer(this.uv, 2, gl.FLOAT, false, 20, base + 8);
        gl.vertexAttribPointer(this.colour, 4, gl.UNSIGNED_BYTE, true, 20, base + 16);
        const quads = Math.min(this.maxQuads, (count - done) / 4);
        gl.drawElements(gl.TRIANGLES, quads * 6, gl.UNSIGNED_SHORT, 0);
        ++calls;
      }
    }
    return calls;
  }
}

