// Lines files in the window: the desktop's own dialogs (GtkFileChooserNative),
// the question about unsaved edits, printing to PDF, the file this window
// opened or saved, and its name in the window's title. The checks and the
// writing live in core/lines_file; this file only carries them out.

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/app_config.hpp"
#include "core/lines_file.hpp"
#include "platform/gtk/gtk_parts.hpp"

namespace quor::shell::gtk {
namespace {

// An answer the page waits for.
struct PendingReply {
  // The context is retained so the reply value can still be built once a dialog answers, long
  // after the message handler has returned.
  GObjectPtr<JSCContext> context;
  // Each use answers this reply through one of string, null or error below.
  ReplyPtr reply;

  // The string is built from a byte buffer whose length is text.size(), not from a terminated C
  // string.
  void string(const std::string& text) {
    const GBytesPtr bytes(g_bytes_new(text.data(), text.size()));
    const GObjectPtr<JSCValue> value(jsc_value_new_string_from_bytes(context.get(), bytes.get()));
    webkit_script_message_reply_return_value(reply.get(), value.get());
  }
  // A null answer is how the page learns that the user cancelled a dialog.
  void null() {
    const GObjectPtr<JSCValue> value(jsc_value_new_null(context.get()));
    webkit_script_message_reply_return_value(reply.get(), value.get());
  }
  // Rejects the page's waiting promise with the message as its error.
  void error(const std::string& message) {
    webkit_script_message_reply_return_error_message(reply.get(), message.c_str());
  }
};

// Retains the context and takes over the reply, so both outlive the call that received the
// message.
PendingReply pending(JSCContext* context, ReplyPtr reply) {
  return PendingReply{retain(context), std::move(reply)};
}

// Returns nothing when the chooser holds no file or the file has no local path, since
// g_file_get_path gives NULL for such files.
std::optional<std::filesystem::path> chosenPath(GtkFileChooser* chooser) {
  const GObjectPtr<GFile> file(gtk_file_chooser_get_file(chooser));
  if (!file) return std::nullopt;
  const GCharPtr path(g_file_get_path(file.get()));
  if (!path) return std::nullopt;
  return std::filesystem::path(path.get());
}

// The local wrapper drops this function's reference to the filter when it returns.
void addFilter(GtkFileChooser* chooser, const char* name, const char* pattern) {
  const GObjectPtr<GtkFileFilter> filter(gtk_file_filter_new());
  gtk_file_filter_set_name(filter.get(), name);
  gtk_file_filter_add_pattern(filter.get(), pattern);
  gtk_file_chooser_add_filter(chooser, filter.get());
}

// A native file dialog; `done` runs with the chosen path, or nothing when it was cancelled.
template <typename Done>
void chooseFile(GtkWindow* parent, GtkFileChooserAction action, const char* title,
                const char* accept, const char* filterName, const char* pattern,
                const std::string& suggestedName, Done done) {
  // This reference is handed to Waiting below, so the dialog stays alive until its response
  // handler frees Waiting.
  GtkFileChooserNative* native =
      gtk_file_chooser_native_new(title, parent, action, accept, "_Cancel");
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(native);
  addFilter(chooser, filterName, pattern);
  if (action == GTK_FILE_CHOOSER_ACTION_SAVE) {
    gtk_file_chooser_set_current_name(chooser, suggestedName.c_str());
  }
  // Modal, so the parent window takes no input while the dialog is open.
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(native), TRUE);
  // Waiting keeps the dialog and the callback together until the single response arrives.
  struct Waiting {
    GObjectPtr<GtkFileChooserNative> native;
    Done done;
  };
  // release() hands ownership to the signal's user data, and the response handler takes it back
  // into a unique_ptr.
  auto waiting =
      std::make_unique<Waiting>(Waiting{GObjectPtr<GtkFileChooserNative>(native), std::move(done)});
  g_signal_connect(native, "response",
                   G_CALLBACK(+[](GtkNativeDialog* dialog, int response, gpointer data) {
                     std::unique_ptr<Waiting> owned(static_cast<Waiting*>(data));
                     std::optional<std::filesystem::path> path;
                     // Only Accept yields a path; Cancel, closing the dialog or any other response
                     // yields nothing.
                     if (response == GTK_RESPONSE_ACCEPT)
                       path = chosenPath(GTK_FILE_CHOOSER(dialog));
                     // The dialog is hidden before done runs; it is released when owned goes out
                     // of scope, after done returns.
                     gtk_native_dialog_hide(dialog);
                     owned->done(path);
                   }),
                   waiting.release());
  // Showing returns at once: chooseFile is asynchronous and done runs later from the main loop.
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(native));
}

enum class UnsavedAnswer { save, discard, cancel };
// Custom response ids are positive so they cannot clash with GTK's predefined GTK_RESPONSE_*
// values, which are negative.
constexpr int kSaveResponse = 1;
constexpr int kDiscardResponse = 2;

// "Save the changes?" with Save, Discard and Cancel.
template <typename Done>
void askUnsaved(GtkWindow* parent, const std::string& name, Done done) {
  // An empty name reads "the lines"; a name such as notes.quor is shown in curly quotes as
  // “notes.quor”.
  const std::string what = name.empty() ? std::string("the lines") : "\u201c" + name + "\u201d";
  GtkWidget* dialog = gtk_message_dialog_new(
      parent, static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
      GTK_MESSAGE_QUESTION, GTK_BUTTONS_NONE, "Save the changes to %s?", what.c_str());
  gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog), "%s",
                                           "Edits that are not saved are lost.");
  // Buttons appear as Discard, Cancel, Save, and each returns its response id.
  gtk_dialog_add_buttons(GTK_DIALOG(dialog), "_Discard", kDiscardResponse, "_Cancel",
                         GTK_RESPONSE_CANCEL, "_Save", kSaveResponse, nullptr);
  // Save is the default response, so pressing Enter saves.
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), kSaveResponse);
  // The callback moves to the heap and is handed to the signal in the same way chooseFile does it.
  auto waiting = std::make_unique<Done>(std::move(done));
  g_signal_connect(dialog, "response",
                   G_CALLBACK(+[](GtkDialog* self, int response, gpointer data) {
                     std::unique_ptr<Done> owned(static_cast<Done*>(data));
                     // The dialog is destroyed before the answer is given; any response other than
                     // the two custom ids, closing the dialog included, counts as cancel.
                     gtk_window_destroy(GTK_WINDOW(self));
                     (*owned)(response == kSaveResponse      ? UnsavedAnswer::save
                              : response == kDiscardResponse ? UnsavedAnswer::discard
                                                             : UnsavedAnswer::cancel);
                   }),
                   waiting.release());
  gtk_window_present(GTK_WINDOW(dialog));
}

// Writes `text` to the window's file, or asks where first; `done` gets the
// failure, or nothing (with the file's name in `name`, empty when cancelled).
template <typename Done>
void saveText(LinesWindow& lines, std::string text, bool asNew, Done done) {
  // lines is captured by reference, so it must outlive any open dialog; done gets either the
  // failure with an empty name, or no failure with the file's display name.
  const auto write = [&lines, done](const std::filesystem::path& path, const std::string& bytes) {
    if (auto failure = writeFileAtomically(path, bytes)) {
      done(failure, std::string());
      return;
    }
    // A successful write makes this path the window's file and clears the modified mark, which
    // also redraws the title.
    lines.file = path;
    lines.setModified(false);
    done(std::nullopt, displayName(path));
  };
  // A plain save of a window that already has a file writes at once; Save As, or a first save,
  // asks for a path.
  if (!asNew && lines.file) {
    write(*lines.file, text);
    return;
  }
  // The dialog proposes the current file's name, or untitled.quor when the window has no file.
  const std::string suggested =
      lines.file ? displayName(*lines.file) : std::string("untitled.quor");
  chooseFile(
      lines.window, GTK_FILE_CHOOSER_ACTION_SAVE, "Save the lines", "_Save", "quor lines (*.quor)",
      "*.quor", suggested,
      [write, done, text = std::move(text)](const std::optional<std::filesystem::path>& path) {
        // Cancelling reports neither failure nor name, and callers read the empty name as
        // cancelled.
        if (!path) {
          done(std::nullopt, std::string());
          return;
        }
        write(withLinesExtension(*path), text);
      });
}

}  // namespace

// Every change of the modified mark also rewrites the window title.
void LinesWindow::setModified(bool value) {
  modified = value;
  updateTitle();
}

void LinesWindow::updateTitle() const {
  // Before a window is attached there is nothing to retitle.
  if (!window) return;
  const std::string title = windowTitle(kIdentity.productName, file, modified);
  gtk_window_set_title(window, title.c_str());
}

// Answers null on cancel, an error when the file cannot be read, or the page's reply text for the
// opened file.
void linesOpen(LinesWindow& lines, JSCContext* context, ReplyPtr reply) {
  auto answer = std::make_shared<PendingReply>(pending(context, std::move(reply)));
  chooseFile(lines.window, GTK_FILE_CHOOSER_ACTION_OPEN, "Open lines", "_Open",
             "quor lines (*.quor)", "*.quor", std::string(),
             [&lines, answer](const std::optional<std::filesystem::path>& path) {
               if (!path) {
                 answer->null();
                 return;
               }
               auto read = readLinesFile(*path);
               if (auto* failure = std::get_if<FileFailure>(&read)) {
                 answer->error(failure->message);
                 return;
               }
               // The path is only remembered here; it becomes the window's file once the page
               // reports through linesState that it shows the opened lines.
               lines.lastRead = *path;
               answer->string(openedFileReply(std::get<LinesFileText>(read)));
             });
}

// Maps the save outcome for the page: a failure becomes an error, an empty name (cancelled)
// becomes null, and otherwise the saved file's name is sent.
void linesSave(LinesWindow& lines, JSCContext* context, std::string text, bool asNew,
               ReplyPtr reply) {
  auto answer = std::make_shared<PendingReply>(pending(context, std::move(reply)));
  saveText(lines, std::move(text), asNew,
           [answer](const std::optional<FileFailure>& failure, const std::string& name) {
             if (failure) {
               answer->error(failure->message);
             } else if (name.empty()) {
               answer->null();
             } else {
               answer->string(name);
             }
           });
}

// The page reports what it shows: opened lines with a pending read promote lastRead to the
// window's file, other content drops the file, and any other state keeps it. The modified mark is
// always taken from the page.
void linesState(LinesWindow& lines, const LinesState& state) {
  if (state.shown == LinesState::Shown::opened && lines.lastRead) {
    lines.file = lines.lastRead;
    lines.lastRead.reset();
  } else if (state.shown == LinesState::Shown::other) {
    lines.file.reset();
  }
  lines.setModified(state.modified);
}

// Only asks; the page receives "save", "discard" or "cancel" and acts on the answer itself.
void linesAskUnsaved(LinesWindow& lines, JSCContext* context, ReplyPtr reply) {
  auto answer = std::make_shared<PendingReply>(pending(context, std::move(reply)));
  const std::string name = lines.file ? displayName(*lines.file) : std::string();
  askUnsaved(lines.window, name, [answer](UnsavedAnswer choice) {
    answer->string(choice == UnsavedAnswer::save      ? "save"
                   : choice == UnsavedAnswer::discard ? "discard"
                                                      : "cancel");
  });
}

void linesExportPdf(LinesWindow& lines, JSCContext* context, ReplyPtr reply) {
  auto answer = std::make_shared<PendingReply>(pending(context, std::move(reply)));
  // For example, a window showing /home/a/notes.quor proposes notes.pdf; a window with no file
  // proposes lines.pdf.
  const std::string suggested =
      lines.file ? lines.file->stem().string() + ".pdf" : std::string("lines.pdf");
  chooseFile(
      lines.window, GTK_FILE_CHOOSER_ACTION_SAVE, "Export the lines as PDF", "_Export",
      "PDF (*.pdf)", "*.pdf", suggested,
      [&lines, answer](const std::optional<std::filesystem::path>& chosen) {
        if (!chosen) {
          answer->null();
          return;
        }
        // A chosen "report" becomes "report.pdf", while a name with any extension, even
        // "report.txt", is used as it stands.
        printToPdf(
            lines,
            chosen->has_extension() ? *chosen : std::filesystem::path(chosen->string() + ".pdf"),
            [answer](const std::optional<FileFailure>& failure, const std::string& name) {
              if (failure) {
                answer->error(failure->message);
              } else {
                answer->string(name);
              }
            });
      });
}

// Printing writes into a temporary file beside the target, and the finished handler renames it
// over the target; done runs once, from that handler or from the early URI failure.
void printToPdf(LinesWindow& lines, const std::filesystem::path& target,
                std::function<void(const std::optional<FileFailure>&, const std::string&)> done) {
  // The engine prints into a file beside the target, which then replaces the target in one step.
  const std::filesystem::path temporary = temporaryBeside(target, "pdf");
  const GCharPtr uri(g_filename_to_uri(temporary.c_str(), nullptr, nullptr));
  // A path that cannot be turned into a file URI is reported as a write failure with EINVAL.
  if (!uri) {
    done(FileFailure{writeFailure(target, EINVAL)}, std::string());
    return;
  }
  const GObjectPtr<GtkPrintSettings> settings(gtk_print_settings_new());
  // GTK's file printer, with PDF as its format and the temporary file's URI as its output, writes
  // the PDF without showing a print dialog.
  gtk_print_settings_set_printer(settings.get(), "Print to File");
  gtk_print_settings_set(settings.get(), GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
  gtk_print_settings_set(settings.get(), GTK_PRINT_SETTINGS_OUTPUT_URI, uri.get());
  WebKitPrintOperation* operation = webkit_print_operation_new(lines.view);
  webkit_print_operation_set_print_settings(operation, settings.get());
  // Printing holds the operation, both paths, the callback and any error until the finished signal
  // releases it.
  struct Printing {
    GObjectPtr<WebKitPrintOperation> operation;
    std::filesystem::path temporary, target;
    std::function<void(const std::optional<FileFailure>&, const std::string&)> done;
    std::optional<std::string> error;
  };
  auto* printing =
      std::make_unique<Printing>(Printing{GObjectPtr<WebKitPrintOperation>(operation), temporary,
                                          target, std::move(done), std::nullopt})
          .release();
  // The failed handler only records the error; cleanup and the answer are left to the finished
  // handler, which is expected to follow it.
  g_signal_connect(
      operation, "failed", G_CALLBACK(+[](WebKitPrintOperation*, GError* error, gpointer data) {
        // A failure without a GError still records a generic message, so finished treats it as an
        // error.
        static_cast<Printing*>(data)->error = error ? error->message : "printing failed";
      }),
      printing);
  g_signal_connect(operation, "finished", G_CALLBACK(+[](WebKitPrintOperation*, gpointer data) {
                     std::unique_ptr<Printing> owned(static_cast<Printing*>(data));
                     std::error_code ignored;
                     // On failure the partial temporary file is removed and the message names the
                     // target, not the temporary file.
                     if (owned->error) {
                       std::filesystem::remove(owned->temporary, ignored);
                       owned->done(
                           FileFailure{"quor could not export \u201c" + displayName(owned->target) +
                                       "\u201d: " + *owned->error + "."},
                           std::string());
                       return;
                     }
                     // The temporary file sits in the target's folder, so rename replaces the
                     // target in one step on the same file system.
                     if (::rename(owned->temporary.c_str(), owned->target.c_str()) != 0) {
                       // errno is saved before remove, which could otherwise overwrite it.
                       const int number = errno;
                       std::filesystem::remove(owned->temporary, ignored);
                       owned->done(FileFailure{writeFailure(owned->target, number)}, std::string());
                       return;
                     }
                     owned->done(std::nullopt, displayName(owned->target));
                   }),
                   printing);
  // Printing starts without a dialog, and this call returns before the finished signal arrives.
  webkit_print_operation_print(operation);
}

// Returning FALSE lets the window close; TRUE keeps it open while the question is asked.
gboolean onCloseRequest(GtkWindow* window, gpointer data) {
  auto& lines = *static_cast<LinesWindow*>(data);
  // Only a file's unsaved edits are asked about: edited example lines were never saved.
  if (!lines.modified || !lines.file || lines.closing) return FALSE;
  const std::string name = lines.file ? displayName(*lines.file) : std::string();
  askUnsaved(window, name, [&lines](UnsavedAnswer choice) {
    // Cancel leaves the window open, with its edits intact.
    if (choice == UnsavedAnswer::cancel) return;
    if (choice == UnsavedAnswer::discard) {
      lines.closing = true;
      gtk_window_close(lines.window);
      return;
    }
    // Save: the page writes the text, then the window closes once it is written.
    webkit_web_view_evaluate_javascript(
        lines.view, "window.quorPage.linesFileText()", -1, nullptr, nullptr, nullptr,
        +[](GObject* view, GAsyncResult* result, gpointer data) {
          auto& lines = *static_cast<LinesWindow*>(data);
          GError* raw = nullptr;
          const GObjectPtr<JSCValue> value(
              webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, &raw));
          const GErrorPtr error(raw);
          // When the page returns no string, nothing is saved and the window stays open.
          if (!value || !jsc_value_is_string(value.get())) return;
          const GCharPtr text(jsc_value_to_string(value.get()));
          // With asNew false and a file set, this writes straight to the file without a dialog.
          saveText(lines, text.get(), false,
                   [&lines](const std::optional<FileFailure>& failure, const std::string& name) {
                     // A failed write shows an error dialog and keeps the window open, so no edits
                     // are lost.
                     if (failure) {
                       showFailure(lines, failure->message);
                       return;
                     }
                     // An empty name means the save was cancelled, so the window stays.
                     if (name.empty()) return;
                     lines.closing = true;
                     gtk_window_close(lines.window);
                   });
        },
        &lines);
  });
  return TRUE;
}

void showFailure(LinesWindow& lines, const std::string& message) {
  GtkWidget* dialog = gtk_message_dialog_new(
      lines.window, static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
      GTK_MESSAGE_ERROR, GTK_BUTTONS_CLOSE, "%s", message.c_str());
  // The Close button's response destroys the dialog.
  g_signal_connect(dialog, "response", G_CALLBACK(gtk_window_destroy), nullptr);
  gtk_window_present(GTK_WINDOW(dialog));
}

void addLinesFileDrop(GtkWidget* window, LinesWindow* lines) {
  GtkDropTarget* target = gtk_drop_target_new(GDK_TYPE_FILE_LIST, GDK_ACTION_COPY);
  // Before the web view, which would take the drop as a navigation and refuse it.
  gtk_event_controller_set_propagation_phase(GTK_EVENT_CONTROLLER(target), GTK_PHASE_CAPTURE);
  g_signal_connect(target, "drop",
                   G_CALLBACK(+[](GtkDropTarget*, const GValue* value, double, double,
                                  gpointer data) -> gboolean {
                     // Exactly one local file with a lines file name is taken; several files, a
                     // non-local file or any other name refuses the drop.
                     if (!G_VALUE_HOLDS(value, GDK_TYPE_FILE_LIST)) return FALSE;
                     GSList* files = static_cast<GSList*>(g_value_get_boxed(value));
                     if (!files || files->next) return FALSE;
                     const GCharPtr local(g_file_get_path(G_FILE(files->data)));
                     if (!local || !isLinesFileName(local.get())) return FALSE;
                     openFileInPage(*static_cast<LinesWindow*>(data), local.get());
                     return TRUE;
                   }),
                   lines);
  gtk_widget_add_controller(window, GTK_EVENT_CONTROLLER(target));
}

// The vardict entries reach the page function as named arguments (message, or text and name), so
// file text is never spliced into the script source.
void openFileInPage(LinesWindow& lines, const std::filesystem::path& path) {
  auto read = readLinesFile(path);
  GVariantBuilder builder;
  g_variant_builder_init(&builder, G_VARIANT_TYPE_VARDICT);
  const char* body = nullptr;
  if (auto* failure = std::get_if<FileFailure>(&read)) {
    g_variant_builder_add(&builder, "{sv}", "message",
                          g_variant_new_string(failure->message.c_str()));
    // A read failure is shown in the page and leaves lastRead as it was.
    body = "window.quorPage.IOMenu.showMessage(message); return null;";
  } else {
    const auto& file = std::get<LinesFileText>(read);
    g_variant_builder_add(&builder, "{sv}", "text", g_variant_new_string(file.text.c_str()));
    g_variant_builder_add(&builder, "{sv}", "name", g_variant_new_string(file.name.c_str()));
    body = "return window.quorPage.receiveLinesFile(text, name);";
    // Remembered so that the page's next linesState report of opened lines makes this path the
    // window's file.
    lines.lastRead = path;
  }
  // No callback is given, so the page function's result is not used here.
  webkit_web_view_call_async_javascript_function(lines.view, body, -1,
                                                 g_variant_builder_end(&builder), nullptr, nullptr,
                                                 nullptr, nullptr, nullptr);
}

}  // namespace quor::shell::gtk
