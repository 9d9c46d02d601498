#pragma once
// The splash window: the program's name, version and maker, shown first. A click on its frame
// leads to the login dialog; a typed character ends the program.

#include <QGroupBox>
#include <functional>

#include "platform/controls.h"
#include "platform/window.h"

namespace shell {

class SplashWindow final : public platform::WindowObject {
 public:
  // showLogin shows the login dialog non-modally (creating it first).
  explicit SplashWindow(std::function<void()> showLogin);

  // --- handlers ---
  void LoadSplash();
  void ProceedToLogin();
  void DismissSplash();

  // --- controls, nullptr while the window is closed ---
  QGroupBox* FramedArea() const { return controls_.framedArea; }
  platform::Label* LicenseToLabel() const { return controls_.licenseToLabel; }
  platform::Label* CompanyProductLabel() const { return controls_.companyProductLabel; }
  platform::Picture* LogoPicture() const { return controls_.logoPicture; }
  platform::Label* ProductNameLabel() const { return controls_.productNameLabel; }
  platform::Label* PlatformLabel() const { return controls_.platformLabel; }
  platform::Label* VersionLabel() const { return controls_.versionLabel; }
  platform::Label* CopyrightLabel() const { return controls_.copyrightLabel; }
  platform::Label* CompanyLabel() const { return controls_.companyLabel; }
  platform::Label* WarningLabel() const { return controls_.warningLabel; }

  // The version text: "ﾊﾞｰｼﾞｮﾝ " and major.minor.revision.
  static QString VersionText();

 protected:
  platform::WindowWidget* Build() override;
  void Loaded() override;
  void Unloaded() override;

 private:
  struct Controls {
    QGroupBox* framedArea = nullptr;
    platform::Label* licenseToLabel = nullptr;
    platform::Label* companyProductLabel = nullptr;
    platform::Picture* logoPicture = nullptr;
    platform::Label* productNameLabel = nullptr;
    platform::Label* platformLabel = nullptr;
    platform::Label* versionLabel = nullptr;
    platform::Label* copyrightLabel = nullptr;
    platform::Label* companyLabel = nullptr;
    platform::Label* warningLabel = nullptr;
  };

  std::function<void()> showLogin_;
  Controls controls_;
};

}  // namespace shell
