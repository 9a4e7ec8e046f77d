/* What libplist's configure would find in Emscripten's C library. */
#define HAVE_MEMMEM 1
#define HAVE_STRNDUP 1
#define HAVE_STRPTIME 1
#define HAVE_TM_TM_GMTOFF 1
#define HAVE_TM_TM_ZONE 1
#define HAVE_LOCALTIME_R 1
#define HAVE_GMTIME_R 1
#define HAVE_TIMEGM 1
#define HAVE_ASPRINTF 1
#define HAVE_VASPRINTF 1
#define PACKAGE_VERSION "2.2.0"
