#pragma once

class QCoreApplication;

// Qt's own texts (file dialogs, standard buttons, shortcut names such as "Strg+Umschalt+S",
// the context menus of text boxes) in German, from the translations installed with Qt.
// Without them Qt speaks English and the program goes on.
void speakGermanInQt(QCoreApplication& application);
