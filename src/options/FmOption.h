#pragma once

#include "options/OptionFields.h"
#include "ui/FormDialog.h"

#include <functional>

struct ViewerState;

// The options dialog: shows the settings of state, and on OK takes them over
// and saves them. Constructing it is its load step.
class FmOption final : public FormDialog {
    Q_OBJECT
public:
    // Asks for a story file for the start-file box; empty when cancelled.
    using StoryBrowser = std::function<QString(QWidget& parent)>;

    // Without browseStory the start-file button shows the shared story open
    // dialog.
    FmOption(QWidget& owner, ViewerState& state, StoryBrowser browseStory = {});

private:
    void ShowFields(const OptionFields& fields);
    OptionFields ShownFields() const;
    void ApplyStartFileRule();
    void BrowseDirectory();
    void BrowseStartFile();
    void ButtonClicked(int index);
    void SaveOrComplain();

    ViewerState& m_state;
    StoryBrowser m_browseStory;
};
