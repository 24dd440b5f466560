/*
 * Answers WebKit's requests on the app's scheme from the embedded asset table. A request passes
 * the origin check, its path is resolved to an entry, and the entry is decompressed into a fresh
 * buffer and sent with its MIME type and the page policy. A failure at one of these steps finishes
 * the request with an error instead. Registration lends the table to the handler by address, so
 * the table must outlive the context.
 */
#include "webview/asset_scheme.h"

#include <string>

#include "shell/app_origin.h"
#include "shell/content_policy.h"

namespace kelvara::webview {
namespace {

void finish_with_error(WebKitURISchemeRequest* request, const std::string& message) {
  GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, message.c_str());
  webkit_uri_scheme_request_finish_error(request, error);
  g_error_free(error);
}

void serve(WebKitURISchemeRequest* request, gpointer data) {
  const auto& assets = *static_cast<const AssetTable*>(data);
  const char* uri = webkit_uri_scheme_request_get_uri(request);
  if (!uri || !app_origin::is_app_uri(uri)) return finish_with_error(request, "unknown host");
  const AssetEntry* entry = assets.resolve(webkit_uri_scheme_request_get_path(request));
  if (!entry) return finish_with_error(request, "no page in the embedded assets");

  // An empty asset still gets one byte, because g_malloc(0) returns null; the size passed on stays
  // 0.
  auto* bytes = static_cast<unsigned char*>(g_malloc(entry->size ? entry->size : 1));
  if (!assets.decompress(*entry, {bytes, static_cast<std::size_t>(entry->size)})) {
    g_free(bytes);
    return finish_with_error(request, std::string("damaged embedded asset ") + entry->path);
  }
  // The GBytes takes over the buffer, so from here on it is released with content and must not be
  // passed to g_free.
  GBytes* content = g_bytes_new_take(bytes, entry->size);
  GInputStream* stream = g_memory_input_stream_new_from_bytes(content);
  WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, static_cast<gint64>(entry->size));
  const std::string mime(asset_mime_type(entry->path));
  webkit_uri_scheme_response_set_status(response, 200, "OK");
  webkit_uri_scheme_response_set_content_type(response, mime.c_str());
  // fetch() sees Content-Type only through the header map.
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", mime.c_str());
  soup_message_headers_append(headers, "Content-Security-Policy", content_policy::build_page_policy().c_str());
  webkit_uri_scheme_response_set_http_headers(response, headers);
  webkit_uri_scheme_request_finish_with_response(request, response);
  // These drop only the references made here. The headers are not among them because the response
  // took them over.
  g_object_unref(response);
  g_object_unref(stream);
  g_bytes_unref(content);
}

}  // namespace

void register_asset_scheme(WebKitWebContext* context, const AssetTable& assets) {
  const std::string scheme(app_origin::kScheme);
  // The handler's data is an untyped, non-const pointer; serve casts it back to const, so the
  // table is not written through it.
  webkit_web_context_register_uri_scheme(context, scheme.c_str(), serve, const_cast<AssetTable*>(&assets), nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
}

}  // namespace kelvara::webview
