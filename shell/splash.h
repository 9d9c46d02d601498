#pragma once
// The splash window: the program's name, version and maker, shown first. A click on its frame
// leads to the login dialog; a typed character ends the program.

#include <QGroupBox>
#include <functional>

#include "platform/controls.h"
#include "platform/window.h"

namespace shell {

class frmSplash final : public platform::WindowObject {
 public:
  // showLogin shows the login dialog non-modally (creating it first).
  explicit frmSplash(std::function<void()> showLogin);

  // --- handlers ---
  void LoadSplash();
  void ProceedToLogin();
  void DismissSplash();

  // --- controls, nullptr while the window is closed ---
  QGroupBox* Frame1() const { return frame1_; }
  platform::Label* lblLicenseTo() const { return lblLicenseTo_; }
  platform::Label* lblCompanyProduct() const { return lblCompanyProduct_; }
  platform::Picture* imgLogo() const { return imgLogo_; }
  platform::Label* lblProductName() const { return lblProductName_; }
  platform::Label* lblPlatform() const { return lblPlatform_; }
  platform::Label* lblVersion() const { return lblVersion_; }
  platform::Label* lblCopyright() const { return lblCopyright_; }
  platform::Label* lblCompany() const { return lblCompany_; }
  platform::Label* lblWarning() const { return lblWarning_; }

  // The version text: "ﾊﾞｰｼﾞｮﾝ " and major.minor.revision.
  static QString VersionText();

 protected:
  platform::FormWidget* Build() override;
  void Loaded() override;
  void Unloaded() override;

 private:
  std::function<void()> showLogin_;
  QGroupBox* frame1_ = nullptr;
  platform::Label* lblLicenseTo_ = nullptr;
  platform::Label* lblCompanyProduct_ = nullptr;
  platform::Picture* imgLogo_ = nullptr;
  platform::Label* lblProductName_ = nullptr;
  platform::Label* lblPlatform_ = nullptr;
  platform::Label* lblVersion_ = nullptr;
  platform::Label* lblCopyright_ = nullptr;
  platform::Label* lblCompany_ = nullptr;
  platform::Label* lblWarning_ = nullptr;
};

}  // namespace shell
