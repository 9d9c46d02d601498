#include "platform/seams.h"

#include <dlfcn.h>

#include <QAbstractButton>
#include <QIcon>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/terminal_message.h"

namespace platform {
namespace {

class QtMessageBox final : public MessageBoxService {
 public:
  void ShowMessage(QWidget* owner, const QString& text, const QString& title) override {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, owner);
    box.setWindowModality(Qt::ApplicationModal);
    // A bare OK: no icon on the button either, whatever the platform's dialogs show.
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    ok->setIcon(QIcon());
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
  }
};

// The real printer's jobs, shared by the window's thread and a job's worker thread. Made once and
// never destroyed: a job waiting for a print server that never answers may outlive main().
struct PrintJobs {
  std::mutex mutex;
  std::condition_variable ended;
  int pending = 0;
};

PrintJobs& Jobs() {
  static PrintJobs* const jobs = new PrintJobs;
  return *jobs;
}

// A job begins unless one is pending still; false then.
bool BeginJob() {
  PrintJobs& jobs = Jobs();
  const std::lock_guard lock(jobs.mutex);
  if (jobs.pending > 0) return false;
  ++jobs.pending;
  return true;
}

void EndJob() {
  PrintJobs& jobs = Jobs();
  {
    const std::lock_guard lock(jobs.mutex);
    --jobs.pending;
  }
  jobs.ended.notify_all();
}

void Say(const QString& japanese, const QString& english) {
  WriteTerminalMessage(stderr, TerminalText{japanese, english});
}

void SayNotPrinted(const QString& japaneseWhy, const QString& englishWhy) {
  Say(QStringLiteral("印刷できませんでした。") + japaneseWhy,
      QStringLiteral("could not print: ") + englishWhy);
}

// The CUPS client asks for a password through a callback of the calling thread; the one Qt's
// print support sets opens a dialog, which must never be made off the window's thread. A job's
// thread refuses instead, so that a queue that wants a password fails with a message.
const char* NoPassword(const char*, void*, const char*, const char*, void*) { return nullptr; }

void RefusePasswordsOnThisThread() {
  void* cups = dlopen("libcups.so.2", RTLD_LAZY | RTLD_NOLOAD);
  if (!cups) return;
  using PasswordCallback = const char* (*)(const char*, void*, const char*, const char*, void*);
  using SetPasswordCallback = void (*)(PasswordCallback, void*);
  if (void* set = dlsym(cups, "cupsSetPasswordCB2")) {
    reinterpret_cast<SetPasswordCallback>(set)(&NoPassword, nullptr);
  }
  dlclose(cups);
}

// Looks the default printer up and prints the image on it, all on the calling thread, which may
// wait as long as the print server takes. Says why on standard error when nothing is printed.
void PrintOnThisThread(const QImage& image) {
  RefusePasswordsOnThisThread();  // the printer lookup itself may already ask for a password
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  // The print support is made by its first use (the lookup above) and sets its own callback.
  RefusePasswordsOnThisThread();
  const QString name = info.printerName();
  if (info.isNull() || name.isEmpty()) {
    SayNotPrinted(QStringLiteral("既定のプリンターがありません"),
                  QStringLiteral("no default printer"));
    return;
  }
  QPrinter printer(info, QPrinter::HighResolution);
  printer.setDocName(QStringLiteral("Korvi"));
  QPainter painter;
  if (!painter.begin(&printer)) {
    SayNotPrinted(QStringLiteral("プリンター「%1」を開けません").arg(name),
                  QStringLiteral("printer %1 could not be opened").arg(name));
    return;
  }
  // The image is at screen size (96 dpi logical); keep its physical size on paper.
  const qreal scale = printer.resolution() / (96.0 * image.devicePixelRatio());
  painter.scale(scale, scale);
  painter.drawImage(QPoint(0, 0), image);
  if (!painter.end()) {
    SayNotPrinted(QStringLiteral("プリンター「%1」へ送れませんでした").arg(name),
                  QStringLiteral("the job did not reach printer %1").arg(name));
  }
}

// Hands each job to a thread of its own and returns at once. The thread is detached: the
// program's end does not wait for a print server that does not answer.
class QtPrinter final : public PrinterService {
 public:
  bool PrintImage(const QImage& image) override {
    if (!BeginJob()) {
      Say(QStringLiteral("前の印刷がまだ終わっていないので、印刷しませんでした"),
          QStringLiteral("not printed: the previous print is still waiting for the printer"));
      return false;
    }
    try {
      std::thread([image] {
        PrintOnThisThread(image);
        EndJob();
      }).detach();
    } catch (const std::system_error& e) {
      EndJob();
      SayNotPrinted(QStringLiteral("印刷の準備ができません"), QString::fromLocal8Bit(e.what()));
      return false;
    }
    return true;
  }
};

struct Services {
  QtMessageBox realMessageBox;
  QtPrinter realPrinter;
  // Points into this same object, so Services must not be copied: a copy would still refer to the
  // first one's members.
  MessageBoxService* messageBox = &realMessageBox;
  PrinterService* printer = &realPrinter;
};

Services& TheServices() {
  static Services services;
  return services;
}

}  // namespace

MessageBoxService& MessageBox() { return *TheServices().messageBox; }
PrinterService& Printer() { return *TheServices().printer; }

void SetMessageBoxService(MessageBoxService* service) {
  TheServices().messageBox = service ? service : &TheServices().realMessageBox;
}

void SetPrinterService(PrinterService* service) {
  TheServices().printer = service ? service : &TheServices().realPrinter;
}

bool PrintWindow(QWidget* window) {
  if (!window) return false;
  // grab() has the widget and its children paint into a pixmap, so other windows lying over it do
  // not appear in the print.
  const QImage image = window->grab().toImage();
  if (image.isNull()) return false;
  return Printer().PrintImage(image);
}

int PrintJobsPending() {
  PrintJobs& jobs = Jobs();
  const std::lock_guard lock(jobs.mutex);
  return jobs.pending;
}

void WaitForPrintJobs() {
  PrintJobs& jobs = Jobs();
  std::unique_lock lock(jobs.mutex);
  jobs.ended.wait(lock, [&jobs] { return jobs.pending == 0; });
}

}  // namespace platform
