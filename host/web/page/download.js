// The page's downloads: a whole file fetched with a limit on how long it may go without a byte, and the one kind
// of error every failed download gives, which says why in words the page can show.
import {options} from './options.js';

export class LoadError extends Error {}

// Fetches a whole file; onBytes(n) for every chunk. A download that goes stall= seconds without a byte is given
// up. Throws a LoadError saying why: the status of a refusal, a stall, or a transfer that broke off.
export async function download(url, onBytes = () => {}) {
  const {stallSeconds} = options;
  const controller = new AbortController();
  let timer = null;
  const arm = () => {
    clearTimeout(timer);
    timer = setTimeout(() => controller.abort(), stallSeconds * 1000);
  };
  arm();
  try {
    const response = await fetch(url, {signal: controller.signal});
    if (!response.ok) throw new LoadError(String(response.status));
    const chunks = [];
    let length = 0;
    const reader = response.body.getReader();
    for (;;) {
      const {done, value} = await reader.read();
      if (done) break;
      arm();
      chunks.push(value);
      length += value.length;
      onBytes(value.length);
    }
    const bytes = new Uint8Array(length);
    let at = 0;
    for (const c of chunks) { bytes.set(c, at); at += c.length; }
    return {bytes, type: response.headers.get('content-type') || ''};
  } catch (e) {
    if (e instanceof LoadError) throw e;
    if (controller.signal.aborted) throw new LoadError(`nothing arrived for ${stallSeconds} s`);
    throw new LoadError('the transfer broke off');
  } finally {
    clearTimeout(timer);
  }
}

