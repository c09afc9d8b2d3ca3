package zorad;

import java.awt.Color;
import java.awt.Font;
import java.awt.FontFormatException;
import java.awt.FontMetrics;
import java.awt.Graphics2D;
import java.awt.RenderingHints;
import java.awt.image.BufferedImage;
import java.awt.image.DataBufferInt;
import java.io.File;
import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.charset.Charset;
import java.util.HashMap;
import java.util.Map;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/** Draws the game's marked-up texts into bitmaps, a page at a time. */
public final class TextRenderer {
    // The same colours as in platform/backend/RichText.cpp.
    private static final int[] PALETTE = {
        0xfff3d6, 0xff6b5e, 0x86e87a, 0x6ec3ff, 0xffd24a, 0xd394ff, 0xffa045, 0xb4aec4
    };
    private static final Color EDGE = new Color(0x1b1226);
    private static final Charset GBK = Charset.forName("GBK");
    /** A colour's start, a colour's end, a line break, or one character. */
    private static final Pattern TOKEN =
            Pattern.compile("\\[c=(?<color>\\d{1,9})]|(?<plain>\\[/c])|(?<line>\\[/n]|\\n)|.", Pattern.DOTALL);

    private static final Map<String, Font> FONTS = new HashMap<>();
    private static File assetFolder;

    private TextRenderer() {}

    static void setAssetFolder(File folder) {
        assetFolder = folder;
        FONTS.clear();
    }

    /**
     * Draws as much of the text as fits, and at least one character, and hands the bitmap to the game.
     *
     * @return how much it drew, markup included, in bytes of the text's GBK form
     */
    static int drawTextInRegion(String text, String fontFile, int size, int colorIndex, int width, int height)
            throws IOException, FontFormatException {
        BufferedImage page = new BufferedImage(Math.max(width, 1), Math.max(height, 1), BufferedImage.TYPE_INT_ARGB_PRE);
        Graphics2D pen = page.createGraphics();
        pen.setRenderingHint(RenderingHints.KEY_TEXT_ANTIALIASING, RenderingHints.VALUE_TEXT_ANTIALIAS_ON);
        pen.setFont(font(fontFile).deriveFont((float) size));
        int end = drawPage(pen, text, colorIndex, width, height);
        pen.dispose();
        nativeInitBitmap(page.getWidth(), page.getHeight(), toRgba(page));
        return text.substring(0, end).getBytes(GBK).length;
    }

    /** Gives the index of the first character that it left for the next page. */
    private static int drawPage(Graphics2D pen, String text, int plainColor, int width, int height) {
        FontMetrics metrics = pen.getFontMetrics();
        int color = plainColor;
        int x = 0;
        int top = 0;
        for (Matcher token = TOKEN.matcher(text); token.find(); ) {
            if (token.group("color") != null) {
                color = Integer.parseInt(token.group("color"));
                continue;
            }
            if (token.group("plain") != null) {
                color = plainColor;
                continue;
            }
            boolean isBreak = token.group("line") != null;
            int advance = isBreak ? 0 : metrics.stringWidth(token.group());
            if (isBreak || (x > 0 && x + advance > width)) {
                x = 0;
                top += metrics.getHeight();
                if (top + metrics.getHeight() > height) {
                    return isBreak ? token.end() : token.start();
                }
            }
            if (!isBreak) {
                drawEdged(pen, token.group(), x + 1, top + metrics.getAscent(), color);
                x += advance;
            }
        }
        return text.length();
    }

    private static void drawEdged(Graphics2D pen, String character, int x, int baseline, int colorIndex) {
        pen.setColor(EDGE);
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                pen.drawString(character, x + dx, baseline + dy);
            }
        }
        pen.setColor(new Color(PALETTE[colorIndex >= 0 && colorIndex < PALETTE.length ? colorIndex : 0]));
        pen.drawString(character, x, baseline);
    }

    private static Font font(String file) throws IOException, FontFormatException {
        if (!FONTS.containsKey(file)) {
            FONTS.put(file, Font.createFont(Font.TRUETYPE_FONT, new File(assetFolder, file)));
        }
        return FONTS.get(file);
    }

    /** Premultiplied, as the game wants them. */
    private static byte[] toRgba(BufferedImage image) {
        int[] argb = ((DataBufferInt) image.getRaster().getDataBuffer()).getData();
        ByteBuffer rgba = ByteBuffer.allocate(argb.length * Integer.BYTES);
        for (int pixel : argb) {
            rgba.putInt(Integer.rotateLeft(pixel, Byte.SIZE));
        }
        return rgba.array();
    }

    private static native void nativeInitBitmap(int width, int height, byte[] pixels);
}
