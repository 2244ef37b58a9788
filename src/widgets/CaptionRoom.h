#pragma once

class LabelRooms;
class QWidget;

// Room for captions that a translation makes longer than the design. In a
// form whose controls stand where the design put them (no layout), a label
// or push button whose caption does not fit grows to the right, or else to
// the left, over room that no other control of the form shows anything in;
// in a layout, one whose width the design fixed gets the width it needs.
// A caption that fits, as every English one does, keeps its designed place.
// The labels' rooms are measured through rooms, which the window's other
// room makers may share.
void giveCaptionsRoom(QWidget *form, LabelRooms &rooms);
void giveCaptionsRoom(QWidget *form);
