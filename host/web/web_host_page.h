#pragma once
// What web_host.js gives the host: the page's side of script screenshots.

extern "C" {
// Keeps the canvas as it shows now under `name` (the file name the script gave); false when there is no canvas.
int hoCaptureCanvas(const char* name);
}
