// The page's music as the browser decodes it (decodeAudioData, the buffer the page loops): exactly as long as the
// piece the file promises, and going round without a gap or a click. Run from browser_test.js, which owns the
// browser and the server.
'use strict';
const fs = require('fs');
const path = require('path');
const {openGame, within} = require('./web_fixture');

// What an MP3 from LAME promises in its header frame: the samples it decodes to, once the decoder has cut the
// encoder's delay and padding (its frames of 1152 samples, less those two), and its sample rate.
function promisedSamples(bytes) {
  const rates = [44100, 48000, 32000];
  const rate = rates[(bytes[2] >> 2) & 3];
  for (let at = 4; at + 4 <= Math.min(bytes.length, 400); ++at) {
    const tag = bytes.toString('latin1', at, at + 4);
    if (tag !== 'Xing' && tag !== 'Info') continue;
    if ((bytes.readUInt32BE(at + 4) & 1) === 0) break;  // no frame count
    const frames = bytes.readUInt32BE(at + 8);
    const lame = at + 120;
    if (bytes.toString('latin1', lame, lame + 4) !== 'LAME') break;
    const delay = (bytes[lame + 21] << 4) | (bytes[lame + 22] >> 4);
    const padding = ((bytes[lame + 22] & 15) << 8) | bytes[lame + 23];
    return {samples: frames * 1152 - delay - padding, rate};
  }
  throw new Error('the music has no LAME header frame');
}

async function musicLoop(browser, url, {check, expect, site, siteList}) {
  await check('the page\'s decoded music is the whole piece and loops without a gap or a click', async () => {
    const served = siteList().assets.find((a) => a.name === 'BGM.mp3').url;
    const promised = promisedSamples(fs.readFileSync(path.join(site, served)));
    const {page, context, pageErrors} = await openGame(browser, url, {});
    try {
      // The menu plays the music once its tier has come and the page has decoded it.
      const decoded = () => {
        for (const [file, sound] of window.hoGame.audio.sounds)
          if (file.endsWith('BGM.mp3') && sound.buffer) return true;
        return false;
      };
      await within(60, 'the music', page.waitForFunction(decoded, null, {timeout: 60000, polling: 100}));
      const heard = await page.evaluate(() => {
        const buffer = [...window.hoGame.audio.sounds].find(([file]) => file.endsWith('BGM.mp3'))[1].buffer;
        const d = buffer.getChannelData(0);
        const n = d.length;
        const at = (i) => d[(i + n) % n];  // as the looping source plays it
        const largestStep = (from, to) => {
          let largest = 0;
          for (let i = from; i < to; ++i) largest = Math.max(largest, Math.abs(at(i) - at(i - 1)));
          return largest;
        };
        const rms = (from, to) => {
          let sum = 0;
          for (let i = from; i < to; ++i) sum += at(i) * at(i);
          return Math.sqrt(sum / (to - from));
        };
        const near = Math.round(buffer.sampleRate / 100);  // 10 ms
        return {length: n, rate: buffer.sampleRate, channels: buffer.numberOfChannels, piece: largestStep(1, n),
                wrap: Math.abs(at(0) - at(-1)), around: Math.max(largestStep(-near + 1, 0), largestStep(1, near)),
                whole: rms(0, n), start: rms(0, near), end: rms(-near, 0)};
      });
      expect(pageErrors.length === 0, `the page threw: ${pageErrors}`);
      const expected = promised.samples * heard.rate / promised.rate;
      expect(heard.length === expected,
             `decoded ${heard.length} samples at ${heard.rate} Hz, the piece is ${expected} (${promised.samples} at ` +
             `${promised.rate} Hz)`);
      expect(heard.length / heard.rate >= 64, `the music lasts ${heard.length / heard.rate} s`);
      expect(heard.wrap <= heard.piece, `the wrap steps by ${heard.wrap}, the piece at most by ${heard.piece}`);
      expect(heard.wrap <= heard.around, `the wrap steps by ${heard.wrap}, the 10 ms round it by ${heard.around}`);
      // A decoder that kept the encoder's delay or padding would put silence at an end.
      expect(heard.start > heard.whole / 10 && heard.end > heard.whole / 10,
             `an end is silent: ${heard.start} and ${heard.end} against ${heard.whole} over the piece`);
      return `${heard.length} samples at ${heard.rate} Hz; the wrap steps by ${heard.wrap.toFixed(4)}, ` +
             `the piece by up to ${heard.piece.toFixed(4)}`;
    } finally {
      await context.close();
    }
  });
}

module.exports = {musicLoop, promisedSamples};
