#pragma once

#include <curl/curl.h>

#include <string>

namespace platform {

/// libcurl's entry points, opened on first use instead of at exec: the library and the thirty it pulls
/// in (TLS, Kerberos, LDAP...) took longer to load and relocate than the game's whole start. Shared by
/// every user in the process; curl_global_init has run once it is returned.
struct CurlLibrary {
  decltype(&curl_global_init) global_init = nullptr;
  decltype(&curl_easy_init) easy_init = nullptr;
  decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&curl_easy_setopt) easy_setopt = nullptr;
  decltype(&curl_easy_perform) easy_perform = nullptr;
  decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&curl_easy_strerror) easy_strerror = nullptr;
  decltype(&curl_free) free = nullptr;
  decltype(&curl_url) url = nullptr;
  decltype(&curl_url_cleanup) url_cleanup = nullptr;
  decltype(&curl_url_set) url_set = nullptr;
  decltype(&curl_url_get) url_get = nullptr;
  decltype(&curl_url_strerror) url_strerror = nullptr;

  /// The opened library, or null when it cannot be opened or initialised; `why` then says so.
  static const CurlLibrary* get(std::string* why = nullptr);
  /// Starts opening it on a thread of its own and returns at once, so that a request made a little
  /// later finds it ready.
  static void openInBackground();
  /// False while the opening thread is still at work (starting it when nobody has); true once it has
  /// finished, successfully or not, or when the opening runs on the first get instead.
  static bool opened();
};

}  // namespace platform
