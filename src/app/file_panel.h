#pragma once
// The file panel Panel2, shown by the popup command "Log" inside the box of the
// event sequence: "Carregar arquivo Excel" (load and replay an event file),
// "Salvar eventos" (save the event sequence) and "Ok".
#include <QFrame>
#include <functional>

namespace zemri::app {

class FilePanel : public QFrame {
public:
    FilePanel(std::function<void()> onLoad, std::function<void()> onSave,
              std::function<void()> onOk, QWidget* parent);
};

}  // namespace zemri::app
