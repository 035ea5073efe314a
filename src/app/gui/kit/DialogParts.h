#pragma once
// Pieces of layout that the menus of the program share: the sunken boxes that group their
// controls, the navy headings over them, and the container that makes two radios one group.

#include <Qt>

class QFrame;
class QLabel;
class QRadioButton;
class QWidget;

// A sunken box for a group of controls; give it a layout.
QFrame* SunkenBox(QWidget* pParent);
// Makes the label a heading: bold italic navy, nPointSize points (0 keeps the size and adds 2).
QLabel* StyleAsHeading(QLabel* pLabel, int nPointSize = 0);
// Two radios in a container of their own, first one first: the radios that share a parent form
// one group, for the exchange of data and for their exclusive ticking.
QWidget* RadioGroup(QWidget* pParent, QRadioButton* pFirst, QRadioButton* pSecond,
                    Qt::Orientation eOrientation);
