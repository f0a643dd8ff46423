// StartPageForSite: a start page's bytes as a pane shows them under its
// engine's origin instead of as a local file.
//
// A pane whose start page already sits on the engine's site makes its first
// search a navigation within that site, as every later search is, so the
// browser need not set up a frame for the site when the search is sent.
// Under that origin the page may do no more than a local page does: it loads
// nothing (no file, no address: nothing reaches the engine at start-up),
// sends no form and opens no connection; its own inline styles and scripts
// run as they do from the file. (Those scripts then see the engine's origin,
// its cookies and storage: the start pages lie beside the program file and
// are trusted as the program is.) The answer is the page with a
// content security policy saying so, placed right after a leading doctype
// (skipping a byte order mark, blank space, comments and processing
// instructions before it) so that the page keeps its rendering mode, else at
// the start. Nothing when the page cannot take the policy unchanged: it is
// in UTF-16 (byte order mark), or it is longer than kMaxStartPageBytes.
// Pure.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Large enough for any start page; a longer one is shown as a local file.
inline constexpr std::size_t kMaxStartPageBytes = 1024 * 1024;

// The policy, as the element that the page gets: nothing may load but data
// carried in the page itself.
inline constexpr std::string_view kStartPagePolicyElement =
    "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; script-src 'unsafe-inline'; "
    "style-src 'unsafe-inline'; img-src data:; font-src data:; media-src data:; form-action 'none'\">";

std::optional<std::string> StartPageForSite(std::string_view Html);
