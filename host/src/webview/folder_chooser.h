#pragma once

#include <gtk/gtk.h>

#include "shell/folder_chooser.h"

namespace kelvara {

// The native folder chooser (GtkFileChooserNative, select-folder), modal to `parent`.
class GtkFolderChooser : public FolderChooser {
 public:
  explicit GtkFolderChooser(GtkWindow* parent) : parent_(parent) {}
  void choose_folder(const FolderRequest& request, Done done) override;

 private:
  GtkWindow* parent_;
};

}  // namespace kelvara
