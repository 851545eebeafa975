#pragma once

#include <QObject>

class QByteArray;
class QString;
class ViewFit;

// The game's pictures are files beside the page rather than part of its module, so that the
// title is drawn before any picture is downloaded. Once the title is up the page fetches
// (page_pictures.js) the one set of paintings the screen needs, 1x or 2x by the windows' device
// pixel ratio, in the order the game shows them; each lands in a folder of the module's own
// file system, which the windows read (ui/picture_files.h), and the windows in view are drawn
// again, so that a picture still on its way appears as soon as it arrives. When the ratio
// comes to need the other set (a turned phone), that set is fetched too.
class PagePictures : public QObject {
    Q_OBJECT
public:
    explicit PagePictures(const ViewFit& fit);
    ~PagePictures() override;

    // The set the screen needs now, asked for once the title has been drawn.
    void fetch();

    // From the page.
    void arrived(const QString& file, const QByteArray& bytes);

private:
    int asked_scale_ = 0;
};
