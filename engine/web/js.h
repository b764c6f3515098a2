#pragma once

// The functions of engine/web/library.js, as the module imports them. Colours are four
// numbers from 0 to 1; lengths are in the units of the transform set for the item.

extern "C" {
// The page: its fonts and list of files loaded (1), or not yet (0).
int nrjs_ready();
int nrjs_font_loaded();
int nrjs_fit_canvas();
int nrjs_canvas_width();
int nrjs_canvas_height();
// A picture finished loading since the last call.
int nrjs_take_redraw();
// The first-frames table once it has come in after the first frame (the caller's to
// free); null before, and an empty string when it could not be had.
char* nrjs_take_first_frames();
int nrjs_asset_exists(const char* path);
void nrjs_console_error(const char* message);
void nrjs_attach_input();

// Local storage, texts as bytes of a given length (UTF-8; a lone surrogate as the three
// bytes it would take). What get returns is the caller's to free; null when the key holds
// nothing. watch calls nr_storage_changed whenever another tab changes local storage.
char* nrjs_storage_get(const char* key, int* length);
int nrjs_storage_set(const char* key, const char* bytes, int length);
void nrjs_storage_remove(const char* key);
void nrjs_storage_watch();

void nrjs_open(const char* link);

// The document's title, and a text for the page's live region to announce.
void nrjs_set_title(const char* title);
void nrjs_announce(const char* text);
// 1 while the page asks to be turned upright (a phone held sideways): the game waits.
int nrjs_paused();

void nrjs_begin();
void nrjs_item(double a, double b, double c, double d, double e, double f, double alpha, int add,
               int clipped, double x0, double y0, double x1, double y1);
void nrjs_end_item();
void nrjs_end_frame();
int nrjs_image_id(const char* url);
// The picture is let go: its image, and anything made from it; the id is not used again.
void nrjs_image_release(int id);
int nrjs_image(int id, double w, double h, double ax, double ay, double brightness, double vignette,
               double strokeWidth, double sr, double sg, double sb, double sa);
void nrjs_placeholder(double w, double h, double ax, double ay, double brightness, double edge);
void nrjs_text(const char* text, double size, int bold, double cx, double cy, double r, double g,
               double b, double a);
void nrjs_rect(double w, double h, double ax, double ay, double radius, double fr, double fg,
               double fb, double fa, double sr, double sg, double sb, double sa, double sw);
void nrjs_circle(double radius, double fr, double fg, double fb, double fa, double sr, double sg,
                 double sb, double sa, double sw, double vignette);
void nrjs_path(const double* points, int count, int closed, double fr, double fg, double fb,
               double fa, double sr, double sg, double sb, double sa, double sw);

double nrjs_measure(const char* text, int bold);
double nrjs_line_height(int bold);

// Whether the browser says it can play sound of the media type ("audio/aac").
int nrjs_audio_can_play(const char* type);
void nrjs_audio_volume(int channel, double volume);
void nrjs_audio_play(int channel, const char* url, int loops);
void nrjs_audio_stop(int channel);
int nrjs_audio_playing(int channel);
}
