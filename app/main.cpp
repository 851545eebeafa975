#include <QApplication>
#include <QLabel>
#include <QPixmap>
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel l;
    l.setPixmap(QPixmap(":/pictures/level1_left.jpg"));
    l.show();
    return app.exec();
}
