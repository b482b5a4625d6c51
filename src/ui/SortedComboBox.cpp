#include "ui/SortedComboBox.h"

namespace tolve {

SortedComboBox::SortedComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(false);
}

int SortedComboBox::addSorted(const QString& text)
{
    // Binary search for the first entry that sorts after text, so equal
    // entries keep the order they were added in.
    int low = 0;
    int high = count();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (QString::compare(itemText(middle), text, Qt::CaseInsensitive) <= 0)
            low = middle + 1;
        else
            high = middle;
    }
    insertItem(low, text);
    return low;
}

} // namespace tolve
