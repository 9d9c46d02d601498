// "印刷" of the menu and "いんさつ" of the guide through the real default printer: the tests'
// own CUPS queue of cups-pdf (see setup_cups_pdf.sh), made the default for this process alone
// (LPDEST and PRINTER), writes each job as a PDF, which must show the window's own colours. The
// system's default printer stays as it is, and each PDF read is removed.
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPrinterInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <set>

#include "platform/seams.h"
#include "tests/shell/shell_fixture.h"

#if defined(__SANITIZE_ADDRESS__)
// This binary alone runs without the leak check of the sanitized build: the CUPS client leaves
// threads behind that are still ending when the process exits, and LeakSanitizer's tracer can
// crash while stopping them ("Tracer caught signal 11"), failing a test that passed. The menu
// and guide tests print through the scripted printer with the leak check on.
extern "C" int __lsan_is_turned_off() { return 1; }
#endif

namespace {

// The queue setup_cups_pdf.sh adds.
constexpr char kTestQueue[] = "perno-test-pdf";

QString HomeOfThisUser() {
  const passwd* pw = getpwuid(getuid());
  return pw ? QString::fromLocal8Bit(pw->pw_dir) : QDir::homePath();
}

// The folders cups-pdf writes to: its "Out" setting (Debian: ${HOME}/PDF) and the folder of
// anonymous jobs; PERNO_PDF_DIR names another.
QStringList PdfFolders() {
  QStringList folders;
  if (qEnvironmentVariableIsSet("PERNO_PDF_DIR")) folders << qEnvironmentVariable("PERNO_PDF_DIR");
  QString out = QStringLiteral("${HOME}/PDF");
  QString anonymous = QStringLiteral("/var/spool/cups-pdf/ANONYMOUS");
  QFile conf(QStringLiteral("/etc/cups/cups-pdf.conf"));
  if (conf.open(QIODevice::ReadOnly | QIODevice::Text)) {
    while (!conf.atEnd()) {
      const QString line = QString::fromUtf8(conf.readLine()).trimmed();
      if (line.startsWith(QStringLiteral("Out "))) out = line.mid(4).trimmed();
      if (line.startsWith(QStringLiteral("AnonDirName "))) anonymous = line.mid(12).trimmed();
    }
  }
  const passwd* pw = getpwuid(getuid());
  const QString user = pw ? QString::fromLocal8Bit(pw->pw_name) : QString();
  for (QString folder : {out, anonymous}) {
    folder.replace(QStringLiteral("${HOME}"), HomeOfThisUser());
    folder.replace(QStringLiteral("${USER}"), user);
    folders << folder;
  }
  return folders;
}

std::set<QString> PdfsIn(const QStringList& folders) {
  std::set<QString> files;
  for (const QString& folder : folders) {
    for (const QFileInfo& f : QDir(folder).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files)) {
      files.insert(f.absoluteFilePath() + QLatin1Char('@') +
                   QString::number(f.lastModified().toMSecsSinceEpoch()) + QLatin1Char('#') +
                   QString::number(f.size()));
    }
  }
  return files;
}

QString PathOf(const QString& entry) { return entry.left(entry.lastIndexOf(QLatin1Char('@'))); }

// Presses a print button and renders the first page of the PDF that arrives; a null image
// (with a failure reported) when none arrives.
QImage PrintAndReadFirstPage(QPushButton* printButton) {
  const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
  EXPECT_FALSE(pdftoppm.isEmpty()) << "pdftoppm (poppler-utils) is needed to read the PDF";
  if (pdftoppm.isEmpty()) return {};

  const QStringList folders = PdfFolders();
  const std::set<QString> before = PdfsIn(folders);
  QStringList madeByTheJob;
  for (const QString& folder : folders) {
    if (!QFileInfo::exists(folder)) madeByTheJob << folder;
  }
  QTest::mouseClick(printButton, Qt::LeftButton);

  // The job leaves the machine's spooler in its own time: look for the new file until a
  // generous deadline, never for a fixed time.
  QString pdf;
  QDeadlineTimer deadline(120 * 1000);
  while (pdf.isEmpty() && !deadline.hasExpired()) {
    for (const QString& entry : PdfsIn(folders)) {
      if (!before.count(entry)) pdf = PathOf(entry);
    }
    if (pdf.isEmpty()) QTest::qWait(100);
  }
  EXPECT_FALSE(pdf.isEmpty()) << "no new PDF in " << folders.join(", ").toStdString()
                              << " from printer "
                              << QPrinterInfo::defaultPrinter().printerName().toStdString();
  if (pdf.isEmpty()) return {};
  // The PDF, and a folder that only its job made, go when the page is read.
  const auto removeThePdf = qScopeGuard([pdf, madeByTheJob] {
    QFile::remove(pdf);
    for (const QString& folder : madeByTheJob) QDir().rmdir(folder);
  });
  // cups-pdf may still be writing: wait until the file is a whole PDF.
  while (!deadline.hasExpired()) {
    QFile file(pdf);
    if (file.open(QIODevice::ReadOnly) && file.readAll().trimmed().endsWith("%%EOF")) break;
    QTest::qWait(100);
  }

  QTemporaryDir out;
  QProcess render;
  render.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"),
                          QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                          QStringLiteral("1"), pdf, out.filePath(QStringLiteral("page"))});
  EXPECT_TRUE(render.waitForFinished(60000));
  EXPECT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
  const QStringList pages = QDir(out.path()).entryList({QStringLiteral("page*.png")});
  EXPECT_FALSE(pages.isEmpty()) << pdf.toStdString();
  if (pages.isEmpty()) return {};
  const QImage page(out.filePath(pages.first()));
  EXPECT_FALSE(page.isNull()) << pdf.toStdString();
  return page;
}

// Every test prints to the tests' queue, chosen as the default printer for this process only:
// CUPS reads the user's default from LPDEST or PRINTER before the user's lpoptions.
class PrintThroughCups : public ::testing::Test {
 protected:
  void SetUp() override {
    qputenv("LPDEST", kTestQueue);
    qputenv("PRINTER", kTestQueue);
    if (!QPrinterInfo::availablePrinterNames().contains(QLatin1String(kTestQueue))) {
      GTEST_SKIP() << "no CUPS server with the queue " << kTestQueue
                   << " (tests/shell/setup_cups_pdf.sh)";
    }
    ASSERT_EQ(QPrinterInfo::defaultPrinter().printerName(), QLatin1String(kTestQueue));
  }
  void TearDown() override {
    platform::WaitForPrintJobs();
    qunsetenv("LPDEST");
    qunsetenv("PRINTER");
  }
  shell_test::TemporarySettings settings;
};

// Pixels of the page near a colour (each channel within the tolerance).
int CountNear(const QImage& page, const QColor& colour, int tolerance) {
  int n = 0;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      const QColor c = page.pixelColor(x, y);
      n += std::abs(c.red() - colour.red()) <= tolerance &&
           std::abs(c.green() - colour.green()) <= tolerance &&
           std::abs(c.blue() - colour.blue()) <= tolerance;
    }
  }
  return n;
}

TEST_F(PrintThroughCups, MenuArrivesAsPdfWithTheSkyInIt) {
  shell::Program program([] {});
  program.ShowMenu();
  ASSERT_TRUE(program.Menu().IsVisible());

  const QImage page = PrintAndReadFirstPage(program.Menu().PrintButton());
  EXPECT_TRUE(program.Menu().IsVisible()) << "the program goes on";
  ASSERT_FALSE(page.isNull());

  // The sky's blues (deep at the top, pale lower down) and the clouds' white, and the pink of
  // the start buttons.
  int deepBlue = 0, paleBlue = 0, pink = 0;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      const QColor c = page.pixelColor(x, y);
      if (c.blue() > 190 && c.red() < 110 && c.green() > 110 && c.green() < 180) ++deepBlue;
      if (c.blue() > 220 && c.red() > 150 && c.red() < 215 && c.green() > 200) ++paleBlue;
      if (c.red() > 220 && c.blue() > 220 && c.green() < 170) ++pink;
    }
  }
  EXPECT_GT(deepBlue, 50);
  EXPECT_GT(paleBlue, 50);
  EXPECT_GT(pink, 10);
}

TEST_F(PrintThroughCups, GuideArrivesAsPdfWithItsCatalogueColours) {
  shell::Program program([] {});
  program.OpenGuide();
  ASSERT_TRUE(program.Guide().IsVisible());

  const QImage page = PrintAndReadFirstPage(program.Guide().PrintButton());
  EXPECT_TRUE(program.Guide().IsVisible()) << "the program goes on";
  ASSERT_FALSE(page.isNull());

  // The faces of the catalogue rows: pale pink, pale cyan, pale green, pale red, cyan, green.
  const QColor faces[] = {{255, 192, 255}, {192, 255, 255}, {192, 255, 192},
                          {255, 192, 192}, {128, 255, 255}, {128, 255, 128}};
  for (const QColor& face : faces) {
    EXPECT_GT(CountNear(page, face, 12), 20) << face.name().toStdString();
  }
}

}  // namespace
