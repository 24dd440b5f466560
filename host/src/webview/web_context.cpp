/*
 * Builds the web context on two folders under data_dir and hands its ownership to the caller. The
 * manager's reference held here ends on return, as the context keeps its own.
 */
#include "webview/web_context.h"

#include "webview/asset_scheme.h"

namespace kelvara::webview {

GObjectPtr<WebKitWebContext> create_web_context(const std::filesystem::path& data_dir, const AssetTable& assets,
                                                bool automation) {
  const std::string data = (data_dir / "webview").string();
  const std::string cache = (data_dir / "webview-cache").string();
  GObjectPtr<WebKitWebsiteDataManager> manager(webkit_website_data_manager_new(
      "base-data-directory", data.c_str(), "base-cache-directory", cache.c_str(), nullptr));
  GObjectPtr<WebKitWebContext> context(webkit_web_context_new_with_website_data_manager(manager.get()));
  webkit_web_context_set_cache_model(context.get(), WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
  // Registered before the context is returned, so the scheme is known before a view loads its
  // first address; assets must outlive the context.
  register_asset_scheme(context.get(), assets);
  webkit_web_context_set_automation_allowed(context.get(), automation);
  return context;
}

}  // namespace kelvara::webview
