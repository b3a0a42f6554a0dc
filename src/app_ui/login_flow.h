// What the login and the administrator dialog share: their password boxes and one login attempt
// with its message. UI thread only.
#pragma once

#include "access/login_check.h"

class QEvent;
class QLineEdit;
class QObject;
class QWidget;

namespace vx {

// Registers the pictures and the shipped factory password file that the access dialogs use.
void LoadAccessResources();

// A password box as the templates have it: the text hidden, no length limit, optionally centred.
void SetUpPasswordBox(QLineEdit* box, bool centred);

// One attempt with the box's text exactly as typed: a match sets theApp.m_nUserLevel; the result's
// message is shown with `owner` as owner; the box is emptied.
LoginAttempt RunLoginAttempt(QWidget* owner, QLineEdit* box);

// True for a key press of Enter (either key) on `watched`, the event filters' test.
bool IsEnterKeyPress(const QObject* watched, const QObject* box, const QEvent* event);

} // namespace vx
