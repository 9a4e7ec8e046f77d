#pragma once
// What web_host.js gives the host, through the bridge the page gives the program (host/web/page/bridge.js): the
// page's side of script screenshots, of the pictures it downloads and of the game's log.

extern "C" {
// Keeps the canvas as it shows now under `name` (the file name the script gave); false when there is no canvas.
int hoCaptureCanvas(const char* name);
// Asks the page for the picture at `path` (the asset folder, then its name): it delivers it through
// ho_picture_arrived or ho_picture_failed, on a later turn.
void hoWantPicture(const char* path);
// A line of the game's log that says nothing went wrong: to the page's log, apart from its errors.
void hoLogLine(const char* line);
}
