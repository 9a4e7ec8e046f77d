// What the page and the game say: the game's printed lines (the trace, with trace=1), what went wrong (also to the
// console's errors), the game's own log lines, which say nothing went wrong (also to the console's log), and the one
// message that stops the page, shown in place of the game.
export const lines = {output: [], errors: [], log: []};
export const stopped = {problem: null};  // the message the page stopped with, or null

const LOG_LINES = 2000;  // the log keeps its latest lines: a long session would fill the page's memory

export function print(line) { lines.output.push(line); }

export function say(line) {
  lines.errors.push(line);
  console.error(line);
}

export function logLine(line) {
  lines.log.push(line);
  if (lines.log.length > LOG_LINES) lines.log.shift();
  console.log(line);
}

export function problem(text) {
  document.getElementById('loading').hidden = true;
  const box = document.getElementById('problem');
  box.textContent = text;
  box.hidden = false;
  stopped.problem = text;
}
