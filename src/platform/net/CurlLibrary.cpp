#include "platform/net/CurlLibrary.h"

#include <dlfcn.h>

#include <chrono>
#include <future>
#include <system_error>

namespace platform {

namespace {

struct Opened {
  CurlLibrary library;
  std::string error;  // empty when the library is usable
};

template <typename Function>
bool bind(void* handle, const char* name, Function& slot) {
  slot = reinterpret_cast<Function>(dlsym(handle, name));
  return slot != nullptr;
}

Opened open() {
  Opened opened;
  // The soname of the ABI the headers describe; never closed, as requests may still run at exit.
  void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    opened.error = std::string("libcurl could not be loaded: ") + (why ? why : "unknown error");
    return opened;
  }
  CurlLibrary& c = opened.library;
  const bool bound =
      bind(handle, "curl_global_init", c.global_init) && bind(handle, "curl_easy_init", c.easy_init) &&
      bind(handle, "curl_easy_cleanup", c.easy_cleanup) && bind(handle, "curl_easy_setopt", c.easy_setopt) &&
      bind(handle, "curl_easy_perform", c.easy_perform) &&
      bind(handle, "curl_easy_getinfo", c.easy_getinfo) &&
      bind(handle, "curl_easy_strerror", c.easy_strerror) && bind(handle, "curl_free", c.free) &&
      bind(handle, "curl_url", c.url) && bind(handle, "curl_url_cleanup", c.url_cleanup) &&
      bind(handle, "curl_url_set", c.url_set) && bind(handle, "curl_url_get", c.url_get) &&
      bind(handle, "curl_url_strerror", c.url_strerror);
  if (!bound) {
    opened.error = "libcurl could not be loaded: a function is missing from it";
  } else if (c.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    // No cleanup on purpose: another thread may still be inside a request while the process exits.
    opened.error = "libcurl could not be initialised";
  }
  return opened;
}

std::shared_future<Opened>& opening() {
  // Started once, by the first caller; curl_global_init is not thread-safe itself.
  static std::shared_future<Opened> shared = [] {
    try {
      return std::async(std::launch::async, open).share();
    } catch (const std::system_error&) {
      return std::async(std::launch::deferred, open).share();
    }
  }();
  return shared;
}

}  // namespace

const CurlLibrary* CurlLibrary::get(std::string* why) {
  const Opened& opened = opening().get();
  if (opened.error.empty()) return &opened.library;
  if (why) *why = opened.error;
  return nullptr;
}

void CurlLibrary::openInBackground() {
  opening();
}

bool CurlLibrary::opened() {
  return opening().wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

}  // namespace platform
