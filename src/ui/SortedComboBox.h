#pragma once

#include <QComboBox>

namespace tolve {

// A drop-down list without free text whose entries stay sorted, letter case
// ignored, whichever order they are added in.
class SortedComboBox final : public QComboBox {
    Q_OBJECT
public:
    explicit SortedComboBox(QWidget* parent = nullptr);
    // Inserts text at its sorted place and returns that index.
    int addSorted(const QString& text);
};

} // namespace tolve
