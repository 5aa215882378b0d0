// The picture widget: its size, its see-through background, and which
// clicks it keeps for itself.

#include "ImagePeinte.h"

#include <QContextMenuEvent>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The window beneath the picture: records what reaches it.
class Fenetre : public QWidget
{
public:
    Fenetre()
    {
        setFixedSize(200, 200);
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, QColor(0, 0, 255));
        setPalette(p);
    }

    int appuisDroits = 0;
    int menus = 0;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::RightButton)
            ++appuisDroits;
    }
    void contextMenuEvent(QContextMenuEvent *) override { ++menus; }
};

class ImagePeinte : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fenetre = std::make_unique<Fenetre>();
        image = new TImagePeinte(TImage::IconeQuitter, fenetre.get());
        image->move(40, 60);
        fenetre->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
    }

    std::unique_ptr<Fenetre> fenetre;
    TImagePeinte *image = nullptr;
};

TEST_F(ImagePeinte, IsTheSizeOfItsPicture)
{
    EXPECT_EQ(image->size(), QSize(48, 48));
    EXPECT_EQ(image->sizeHint(), QSize(48, 48));
    TImagePeinte entete(TImage::EnteteProgramme, fenetre.get());
    EXPECT_EQ(entete.size(), QSize(465, 89));
}

TEST_F(ImagePeinte, WindowShowsThroughItsTransparentParts)
{
    const QImage vue = fenetre->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The icon's corner is the window's colour; its middle is the red sphere.
    EXPECT_EQ(vue.pixel(40, 60), qRgb(0, 0, 255));
    EXPECT_EQ(vue.pixel(40 + 47, 60 + 47), qRgb(0, 0, 255));
    const QRgb milieu = vue.pixel(40 + 24, 60 + 34);
    EXPECT_GT(qRed(milieu), 2 * qBlue(milieu));
}

TEST_F(ImagePeinte, IsPaintedSharplyAt2x)
{
    QImage ecran(QSize(48, 48) * 2, QImage::Format_ARGB32_Premultiplied);
    ecran.setDevicePixelRatio(2.0);
    ecran.fill(Qt::transparent);
    image->render(&ecran);
    const QImage attendu = TImages::pixmap(TImage::IconeQuitter, 2.0).toImage().convertToFormat(ecran.format());
    EXPECT_EQ(ecran.convertToFormat(QImage::Format_ARGB32), attendu.convertToFormat(QImage::Format_ARGB32));
}

TEST_F(ImagePeinte, LeftClickEmitsClique)
{
    QSignalSpy clics(image, &TImagePeinte::clique);
    QTest::mouseClick(image, Qt::LeftButton, Qt::NoModifier, QPoint(24, 24));
    EXPECT_EQ(clics.count(), 1);
}

TEST_F(ImagePeinte, PressInsideReleaseOutsideIsNoClick)
{
    QSignalSpy clics(image, &TImagePeinte::clique);
    QTest::mousePress(image, Qt::LeftButton, Qt::NoModifier, QPoint(24, 24));
    QTest::mouseRelease(image, Qt::LeftButton, Qt::NoModifier, QPoint(80, 24));
    EXPECT_EQ(clics.count(), 0);
}

TEST_F(ImagePeinte, RightClickIsNoClickAndReachesTheWindow)
{
    QSignalSpy clics(image, &TImagePeinte::clique);
    QTest::mouseClick(image, Qt::RightButton, Qt::NoModifier, QPoint(24, 24));
    EXPECT_EQ(clics.count(), 0);
    EXPECT_EQ(fenetre->appuisDroits, 1);
}

TEST_F(ImagePeinte, ContextMenuRequestReachesTheWindow)
{
    QContextMenuEvent souris(QContextMenuEvent::Mouse, QPoint(24, 24), image->mapToGlobal(QPoint(24, 24)));
    QApplication::sendEvent(image, &souris);
    EXPECT_EQ(fenetre->menus, 1);
    QContextMenuEvent clavier(QContextMenuEvent::Keyboard, QPoint(24, 24), image->mapToGlobal(QPoint(24, 24)));
    QApplication::sendEvent(image, &clavier);
    EXPECT_EQ(fenetre->menus, 2);
}

} // namespace
