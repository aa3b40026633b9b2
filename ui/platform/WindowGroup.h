// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <optional>

// Makes a window visible in the normal state, brings it to the top and
// activates it; on a visible window this only raises and activates it. A
// minimized window, visible or hidden, comes back in the normal state.
void showWindow(QWidget *window);

// The program's windows as one program on the desktop:
//  - only the main window has a taskbar entry; the secondary windows are
//    top-level windows of their own, so the main window can cover them. The
//    entry is the main window's own and shows its caption, the name the menu
//    entry and the title bar give the program too; an entry of a hidden
//    window titled from the executable's name would lose the window's
//    thumbnail and its own minimize and restore in the taskbar;
//  - closing a secondary window hides it, and never ends the program;
//  - a secondary window hidden while active hands the activation back to the
//    main window, which puts the focus back where it was;
//  - minimizing the main window minimizes every visible secondary window with
//    it, and restoring the main window brings them back in their former
//    stacking, the one on top active; on Windows, where the main window's
//    taskbar entry is the program's only one, they are hidden meanwhile
//    instead. On Windows a press on the main window's minimize box does not
//    activate it first (which would raise it), so a main window minimized
//    from below the small windows comes back below them. A window manager
//    that focuses and raises the main window on the press of its minimize
//    box, as openbox does, has that activation forgotten: an activation by a
//    press on the main window's frame, followed by its minimize with the
//    pointer still there and no input to the window in between;
//  - on Windows, the taskbar entry shows the program's MAINICON, also after
//    the main window's icon changes.
class WindowGroup : public QObject {
  Q_OBJECT

public:
  explicit WindowGroup(QWidget *mainWindow, QObject *parent = nullptr);

  void addSecondary(QWidget *window);

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void mainWindowStateChanged();
  void noteRaised(QWidget *window);
  void mainWindowActivated();
  bool minimizedByTheActivatingPress() const;
  QList<QPointer<QWidget>> restack(QList<QPointer<QWidget>> order);
  void finishRestore(QList<QPointer<QWidget>> order, int restore);
  bool raisesMainWindow(const QList<QPointer<QWidget>> &order) const;

  QPointer<QWidget> main_;
  QList<QPointer<QWidget>> secondaries_;
  QList<QPointer<QWidget>> minimizedWithMain_;
  // The group's windows from the least to the most recently shown or
  // activated: each of those puts a window on top, so this is their stacking.
  QList<QPointer<QWidget>> raiseOrder_;
  QList<QPointer<QWidget>> stackingBeforeMinimize_;
  // The stacking a restore brought back, for the short while in which the
  // window system may still map or activate a restored window on its own.
  QList<QPointer<QWidget>> stackingJustRestored_;
  // The stacking a restore is to bring back once the main window is active.
  QList<QPointer<QWidget>> restackOnActivation_;
  // The last activation of the main window, while it may yet turn out to be
  // the press of a click on its minimize box: the stacking before it, and
  // where the pointer was on the window's frame.
  struct FramePress {
    QList<QPointer<QWidget>> stackingBefore;
    QPoint pointer;
  };
  std::optional<FramePress> framePress_;
  int restores_ = 0;
  bool mainMinimized_ = false;
};
