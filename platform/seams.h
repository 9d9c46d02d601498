#pragma once
// The two services that block or leave the machine, reached through seams so that tests can
// answer a message box or capture a print job: the real Qt implementations are the defaults.

#include <QImage>
#include <QString>
#include <QWidget>

namespace platform {

class MessageBoxService {
 public:
  virtual ~MessageBoxService() = default;
  // A message box modal to the application, with an OK button only and no icon; returns when
  // it is closed.
  virtual void ShowMessage(QWidget* owner, const QString& text, const QString& title) = 0;
};

class PrinterService {
 public:
  virtual ~PrinterService() = default;
  // Sends the image to the system's default printer, with no dialog, and returns at once: the
  // real printer looks the default printer up and sends the job on a worker thread, so that no
  // window waits for the print server. Returns false when the image will not be printed (the
  // real printer: a job is still pending, see PrintJobsPending); a job that fails later prints
  // nothing and says why on standard error. The program goes on either way.
  virtual bool PrintImage(const QImage& image) = 0;
};

MessageBoxService& MessageBox();
PrinterService& Printer();
// Tests put their own service in place; nullptr restores the real one.
void SetMessageBoxService(MessageBoxService* service);
void SetPrinterService(PrinterService* service);

// Prints the client area of a window as it is displayed now, controls included: the image is
// taken at once, the job goes to Printer(). Returns whether it was handed over.
bool PrintWindow(QWidget* window);

// The real printer's jobs that have not ended: at most one, since a press while a job waits for
// the server is refused (said on standard error) rather than queued behind it. A job still
// pending when the program ends is given up: the process does not wait for the server.
int PrintJobsPending();
// Blocks until the real printer has no pending job (tests, after a job that cannot hang).
void WaitForPrintJobs();

}  // namespace platform
