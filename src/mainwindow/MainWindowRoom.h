#pragma once

class LabelRooms;

namespace Ui {
class Form1;
}

// Which controls of the main window take the room it has beyond its design
// size: the roster list and its Name column, the Bio box and the subplot
// boxes; the controls beside them move along. At the design size every
// control stays on its designed pixel, unless the desktop's font or style
// needs a larger design for the captions to fit; the labels are measured
// through rooms, as the window's other room makers measure them.
void shareMainWindowRoom(Ui::Form1 &ui, LabelRooms &rooms);
