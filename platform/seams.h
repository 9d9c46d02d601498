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
  // Sends the image to the system's default printer at once, with no dialog. Returns false
  // when there is no printer or printing failed; nothing is printed then.
  virtual bool PrintImage(const QImage& image) = 0;
};

MessageBoxService& MessageBox();
PrinterService& Printer();
// Tests put their own service in place; nullptr restores the real one.
void SetMessageBoxService(MessageBoxService* service);
void SetPrinterService(PrinterService* service);

// Prints the client area of a window as it is displayed now, controls included.
bool PrintWindow(QWidget* window);

}  // namespace platform
