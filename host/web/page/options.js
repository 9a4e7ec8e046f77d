// The page's query options (for tests and demos), read once from the address: script=<url> plays a script,
// trace=1 prints the trace, inputs=1 prints each input, steps=<n> runs up to n steps per turn as fast as they go (a
// turn stops after 50 ms) and draws only when asked, more=<url> is the address of the menu's "more" link, manual=1
// takes no steps unless hoGame.step(n) is called, stall=<seconds> is how long a download may go without a byte
// before it is given up (20 unless told). The game checks steps= and more= itself, as the desktop checks its own.
const params = new URLSearchParams(location.search);

export const options = Object.freeze({
  script: params.get('script'),  // null for none
  trace: params.get('trace') === '1',
  inputs: params.get('inputs') === '1',
  steps: params.get('steps') || '',
  more: params.get('more') || '',
  manual: params.get('manual') === '1',
  stallSeconds: parseFloat(params.get('stall') || '20') || 20,
});
