#pragma once

#include "engine/input/Layer.h"
#include "engine/widgets/Button.h"

namespace tiffin {

/// The buttons above every cooking screen: the drop-down with Home and Sound, More games, and Next.
/// It also answers the back key with the exit alert.
class SettingPanel final : public Layer {
public:
    SettingPanel();
    ~SettingPanel() override;

    /// The screen's work is done: celebrates and offers the Next button.
    void ViewDone();
    int timesDone() const { return timesDone_; }
    /// The screen below must take no new touch meanwhile.
    bool isAlertOpen() const;

    void onBackKey() override;

private:
    Button& addPanelButton(std::string_view picture, Vec2 designPoint, std::function<void()> onClick);
    void onMenu();
    void setDropDownEnabled(bool enabled);
    void onHome();
    void onMoreGames();
    void onNextLevel();
    void prepareToLeave();

    Menu& menu;
    Button& soundButton;
    Button& homeButton;
    Button& moreGamesButton;
    Button& menuButton;
    Button& nextButton;
    bool isMenuOpen = false;
    int timesDone_ = 0;
};

/// Puts a new panel on a cooking screen, and into `Setting`.
SettingPanel& SetttingPanel(Node& parent);

}  // namespace tiffin
