#pragma once

#include <QObject>

#include <set>
#include <string>
#include <vector>

class QByteArray;
class QString;
class ViewFit;

// The game's pictures are files beside the page rather than part of its module, so that the
// title is drawn before any picture is downloaded. Once the title is up the page fetches
// (page_pictures.js) each picture in the one painting its window will be drawn from, 1x or 2x
// by the device pixel ratio that window takes when it is fitted to the view, in the order the
// game shows them; each lands in a folder of the module's own file system, which the windows
// read (ui/picture_files.h), and the widgets showing it are drawn again, so that a picture
// still on its way appears as soon as it arrives. When a new view (a turned phone) calls for
// the other painting of some, those are fetched too, as is the larger painting of a picture
// zoomed in. A picture that does not decode is not kept, and the page fetches it again; while
// the window in view lacks a picture, the page says so.
class PagePictures : public QObject {
    Q_OBJECT
public:
    explicit PagePictures(const ViewFit& fit);
    ~PagePictures() override;

    // The set the screen needs now, asked for once the title has been drawn.
    void fetch();

    // From the page; false for a picture that does not decode, which is not kept.
    bool arrived(const QString& file, const QByteArray& bytes);

private:
    void ask(const std::vector<std::string>& files);
    // Tells the page whether the window in view lacks a picture, when that changes.
    void tell_whether_missing();

    const ViewFit& fit_;
    std::set<std::string> asked_;  // the files asked of the page so far
    bool told_missing_ = false;
};
