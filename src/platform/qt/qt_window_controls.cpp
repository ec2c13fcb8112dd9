// The controls of a window peer: made by kind, pushed from their models, and what the user does with
// them reported to the framework.

#include "platform/qt/qt_window_peer.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

#include "platform/services/event_loop.h"

namespace nolv::qt {

namespace {
// Unpacks 0xRRGGBB; 0x336699 gives (51, 102, 153).
QColor ToColor(platform::Rgb rgb) {
  return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// 2 centres and 3 right-aligns; any other value aligns left. Text is always aligned to the top.
Qt::Alignment ToAlignment(int alignment) {
  switch (alignment) {
    case 2: return Qt::AlignHCenter | Qt::AlignTop;
    case 3: return Qt::AlignRight | Qt::AlignTop;
    default: return Qt::AlignLeft | Qt::AlignTop;
  }
}

Qt::CheckState ToCheckState(int visualState) {
  switch (visualState) {
    case platform::kChecked: return Qt::Checked;
    case platform::kIndeterminate: return Qt::PartiallyChecked;
    default: return Qt::Unchecked;
  }
}

int FromCheckState(Qt::CheckState state) {
  switch (state) {
    case Qt::Checked: return platform::kChecked;
    case Qt::PartiallyChecked: return platform::kIndeterminate;
    default: return platform::kUnchecked;
  }
}
}  // namespace

// Every widget is a child of content_. Handlers capture the control's name by value and report
// through PostToClient, so the client is called later from the loop, and only while the peer is
// alive. applying_ drops signals raised while ApplyControl pushes the model into the widget.
QWidget* QtWindowPeer::MakeControl(const platform::ControlModel& control) {
  switch (control.kind) {
    case platform::ControlKind::PushButton: {
      auto* button = new QPushButton(content_);
      QObject::connect(button, &QPushButton::clicked, button, [this, name = control.name] {
        if (!applying_) PostToClient([name](auto& client) { client.PeerButtonPressed(name); });
      });
      return button;
    }
    case platform::ControlKind::CheckBox: {
      auto* box = new QCheckBox(content_);
      // `clicked` comes from the user only (mouse or space bar), never from pushing the model.
      QObject::connect(box, &QCheckBox::clicked, box, [this, box, name = control.name] {
        if (applying_) return;
        const int state = FromCheckState(box->checkState());
        PostToClient([name, state](auto& client) { client.PeerCheckBoxChanged(name, state); });
      });
      return box;
    }
    case platform::ControlKind::PopupMenu: {
      auto* combo = new QComboBox(content_);
      QObject::connect(combo, &QComboBox::activated, combo, [this, name = control.name](int index) {
        if (!applying_) PostToClient([name, index](auto& client) { client.PeerPopupChanged(name, index); });
      });
      return combo;
    }
    case platform::ControlKind::Separator: {
      auto* line = new QFrame(content_);
      // Oriented along the longer side: 200×2 gives HLine, 2×200 gives VLine, and a square gives
      // HLine.
      line->setFrameShape(control.width >= control.height ? QFrame::HLine : QFrame::VLine);
      line->setFrameShadow(QFrame::Sunken);
      return line;
    }
    case platform::ControlKind::Label:
      return new QLabel(content_);
  }
  // A kind value outside the listed cases gets an empty plain widget.
  return new QWidget(content_);
}

void QtWindowPeer::UpdateControl(const platform::ControlModel& control) {
  // Does nothing after Close.
  if (closed_) return;
  auto it = controls_.find(control.name);
  if (it == controls_.end()) {
    it = controls_.emplace(control.name, ControlEntry{control, MakeControl(control)}).first;
    // creationOrder_ records when each name first appeared; tab-order ties and PressButtonWithRole
    // both follow it.
    creationOrder_.push_back(control.name);
  } else if (it->second.model.kind != control.kind) {
    // Another kind under the same name: a new widget in place of the old one.
    delete it->second.widget.data();
    // The name keeps its original place in creationOrder_.
    it->second.widget = MakeControl(control);
  }
  // The model is stored before it is applied, and the tab order is recomputed after every update.
  it->second.model = control;
  ApplyControl(it->second);
  ApplyTabOrder();
}

void QtWindowPeer::ApplyControl(ControlEntry& entry) {
  QWidget* widget = entry.widget;
  // Null once the QPointer's widget has been destroyed.
  if (widget == nullptr) return;
  const platform::ControlModel& m = entry.model;
  // Set around every setter below, so signals those setters emit are not reported as user actions.
  applying_ = true;
  widget->setObjectName(QString::fromStdString(m.name));
  widget->setGeometry(m.left, m.top, m.width, m.height);
  widget->setEnabled(m.enabled);
  widget->setVisible(m.visible);
  widget->setToolTip(QString::fromStdString(m.tooltip));
  if (m.kind != platform::ControlKind::Separator) {
    // Labels never take focus even when they are tab stops; separators keep their default policy
    // and font.
    widget->setFocusPolicy(m.tabStop && m.kind != platform::ControlKind::Label ? Qt::StrongFocus
                                                                                : Qt::NoFocus);
    QFont font = QApplication::font();
    // "System" or an empty name keeps the application's font family, and a size of 0 or less keeps
    // its size.
    if (m.fontName != "System" && !m.fontName.empty()) font.setFamily(QString::fromStdString(m.fontName));
    if (m.fontSize > 0) font.setPointSizeF(m.fontSize);
    font.setBold(m.bold);
    font.setItalic(m.italic);
    font.setUnderline(m.underline);
    widget->setFont(font);
  }
  const QString caption = QString::fromStdString(m.caption);
  if (auto* button = qobject_cast<QPushButton*>(widget)) {
    // & is doubled so Qt shows it literally instead of using it as a mnemonic: "Save & Quit"
    // becomes "Save && Quit".
    button->setText(QString(caption).replace(QLatin1Char('&'), QStringLiteral("&&")));
    button->setDefault(m.isDefault);
  } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
    box->setText(QString(caption).replace(QLatin1Char('&'), QStringLiteral("&&")));
    // Tristate only while the model shows the indeterminate state, so otherwise user clicks cycle
    // between checked and unchecked only.
    box->setTristate(m.visualState == platform::kIndeterminate);
    box->setCheckState(ToCheckState(m.visualState));
  } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    QStringList rows;
    for (const std::string& row : m.rows) rows << QString::fromStdString(row);
    QStringList current;
    for (int i = 0; i < combo->count(); ++i) current << combo->itemText(i);
    // The rows are rebuilt only when they differ, so an unchanged list is not cleared on every
    // update.
    if (current != rows) {
      combo->clear();
      combo->addItems(rows);
    }
    // An index out of range selects nothing: listIndex 5 with 3 rows gives -1.
    combo->setCurrentIndex(m.listIndex >= 0 && m.listIndex < combo->count() ? m.listIndex : -1);
  } else if (auto* label = qobject_cast<QLabel*>(widget)) {
    // Plain text, so a caption containing '<' is never read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(caption);
    label->setWordWrap(m.multiline);
    label->setAlignment(ToAlignment(m.textAlignment));
    label->setTextInteractionFlags(m.selectable ? Qt::TextSelectableByMouse : Qt::NoTextInteraction);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ToColor(m.textColor));
    label->setPalette(palette);
  }
  applying_ = false;
}

// stable_sort keeps creation order among equal tab indexes. For A (tab 2), B (tab 1) and C (tab
// 1), created in that order, the result is B, C, A. Widgets that are destroyed or take no focus
// are skipped.
void QtWindowPeer::ApplyTabOrder() {
  std::vector<const ControlEntry*> order;
  for (const std::string& name : creationOrder_) order.push_back(&controls_.at(name));
  std::stable_sort(order.begin(), order.end(), [](const ControlEntry* a, const ControlEntry* b) {
    return a->model.tabIndex < b->model.tabIndex;
  });
  QWidget* previous = nullptr;
  for (const ControlEntry* entry : order) {
    if (entry->widget == nullptr || entry->widget->focusPolicy() == Qt::NoFocus) continue;
    if (previous != nullptr) QWidget::setTabOrder(previous, entry->widget);
    previous = entry->widget;
  }
}

// Reports the first push button in creation order that has the role and is both enabled and
// visible, as a press under its name; no widget is clicked. When no button matches, nothing is
// reported.
void QtWindowPeer::PressButtonWithRole(bool defaultRole) {
  for (const std::string& name : creationOrder_) {
    const ControlEntry& entry = controls_.at(name);
    if (entry.model.kind != platform::ControlKind::PushButton) continue;
    if ((defaultRole ? entry.model.isDefault : entry.model.isCancel) && entry.model.enabled &&
        entry.model.visible) {
      PostToClient([name](auto& client) { client.PeerButtonPressed(name); });
      return;
    }
  }
}

// Null for an unknown name or a destroyed widget.
QWidget* QtWindowPeer::Control(const std::string& name) const {
  auto it = controls_.find(name);
  return it != controls_.end() ? it->second.widget.data() : nullptr;
}

}  // namespace nolv::qt
