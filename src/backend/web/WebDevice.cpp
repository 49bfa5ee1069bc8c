#include "backend/web/WebDevice.hpp"

#include <emscripten.h>

#include <cstdio>

namespace {
// A tab of its own, so the game stays where it is; the store page gets no hold on it.
EM_JS(void, openInNewTab, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });
EM_JS(void, setPageColour, (const char* colour), {
    var css = UTF8ToString(colour);
    document.documentElement.style.background = css;
    document.body.style.background = css;
    var theme = document.querySelector('meta[name="theme-color"]');
    if (theme) theme.content = css;
});
} // namespace

namespace burger {

void WebDevice::quit() { emscripten_log(EM_LOG_CONSOLE, "quit asked for: a page plays on"); }

void WebDevice::openUrl(const std::string& url) { openInNewTab(url.c_str()); }

void WebDevice::setResolution(int /*width*/, int /*height*/, bool /*fullscreen*/) {}

void WebDevice::showBackground(Colour colour) {
    char css[8];
    std::snprintf(css, sizeof css, "#%02x%02x%02x", colour.r, colour.g, colour.b);
    setPageColour(css);
}

void WebDevice::log(const std::string& line) { emscripten_log(EM_LOG_CONSOLE, "log: %s", line.c_str()); }

} // namespace burger
