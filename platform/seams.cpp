/*
 * Shows message boxes and prints images through two replaceable services. The current service is
 * looked up at each call, so a replacement takes effect from the next call on, and PrintWindow()
 * hands its picture to whichever printer service is set then. Replacements are not owned here:
 * they must stay alive while set, or be reset with nullptr first.
 */
#include "platform/seams.h"

#include <QAbstractButton>
#include <QIcon>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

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

class QtPrinter final : public PrinterService {
 public:
  bool PrintImage(const QImage& image) override {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull() || info.printerName().isEmpty()) return false;
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Korvi"));
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    // The image is at screen size (96 dpi logical); keep its physical size on paper.
    const qreal scale = printer.resolution() / (96.0 * image.devicePixelRatio());
    // At 1200 dpi and a device pixel ratio of 1 the factor is 1200 / 96 = 12.5, so 96 image pixels
    // cover 1200 dots, one inch.
    painter.scale(scale, scale);
    painter.drawImage(QPoint(0, 0), image);
    return painter.end();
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

}  // namespace platform
