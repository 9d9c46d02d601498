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
  QGroupBox* FramedArea() const { return framedArea_; }
  platform::Label* LicenseToLabel() const { return licenseToLabel_; }
  platform::Label* CompanyProductLabel() const { return companyProductLabel_; }
  platform::Picture* LogoPicture() const { return logoPicture_; }
  platform::Label* ProductNameLabel() const { return productNameLabel_; }
  platform::Label* PlatformLabel() const { return platformLabel_; }
  platform::Label* VersionLabel() const { return versionLabel_; }
  platform::Label* CopyrightLabel() const { return copyrightLabel_; }
  platform::Label* CompanyLabel() const { return companyLabel_; }
  platform::Label* WarningLabel() const { return warningLabel_; }

  // The version text: "ﾊﾞｰｼﾞｮﾝ " and major.minor.revision.
  static QString VersionText();

 protected:
  platform::FormWidget* Build() override;
  void Loaded() override;
  void Unloaded() override;

 private:
  std::function<void()> showLogin_;
  QGroupBox* framedArea_ = nullptr;
  platform::Label* licenseToLabel_ = nullptr;
  platform::Label* companyProductLabel_ = nullptr;
  platform::Picture* logoPicture_ = nullptr;
  platform::Label* productNameLabel_ = nullptr;
  platform::Label* platformLabel_ = nullptr;
  platform::Label* versionLabel_ = nullptr;
  platform::Label* copyrightLabel_ = nullptr;
  platform::Label* companyLabel_ = nullptr;
  platform::Label* warningLabel_ = nullptr;
};

}  // namespace shell
