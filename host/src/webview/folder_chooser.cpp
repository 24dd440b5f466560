/*
 * Shows GTK's folder dialog without blocking and reports the result through a callback.
 * choose_folder sets the dialog up and returns at once; the response handler later reads the
 * folder, releases the dialog and passes on the path, or an empty optional when nothing was
 * accepted.
 */
#include "webview/folder_chooser.h"

#include <memory>

namespace kelvara {
namespace {

struct Pending {
  FolderChooser::Done done;
};

void on_response(GtkNativeDialog* dialog, gint response, gpointer data) {
  // Takes back the object allocated in choose_folder, so it is freed when this handler returns.
  std::unique_ptr<Pending> pending(static_cast<Pending*>(data));
  std::optional<std::string> folder;
  if (response == GTK_RESPONSE_ACCEPT) {
    if (gchar* name = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog))) {
      folder = name;
      g_free(name);
    }
  }
  // The handler's data is about to be freed, so the signal is disconnected first; the callback
  // runs last, after the dialog is released.
  g_signal_handlers_disconnect_by_data(dialog, data);
  g_object_unref(dialog);  // the reference taken when it was created
  pending->done(std::move(folder));
}

}  // namespace

void GtkFolderChooser::choose_folder(const FolderRequest& request, Done done) {
  const char* title = request.title ? request.title->c_str() : "Seleziona una cartella";
  GtkFileChooserNative* dialog =
      gtk_file_chooser_native_new(title, parent_, GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER, nullptr, nullptr);
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog), TRUE);
  gtk_file_chooser_set_select_multiple(GTK_FILE_CHOOSER(dialog), FALSE);
  gtk_file_chooser_set_create_folders(GTK_FILE_CHOOSER(dialog), TRUE);
  // A start folder that is absent, empty or not a directory is ignored, and GTK chooses where to
  // begin.
  if (request.default_path && !request.default_path->empty() &&
      g_file_test(request.default_path->c_str(), G_FILE_TEST_IS_DIR))
    gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(dialog), request.default_path->c_str());
  g_signal_connect(dialog, "response", G_CALLBACK(on_response), new Pending{std::move(done)});
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));
}

}  // namespace kelvara
