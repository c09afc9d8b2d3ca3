package zorad;

import java.awt.Color;
import java.awt.Font;
import java.awt.FontFormatException;
import java.awt.font.LineMetrics;
import java.awt.Graphics2D;
import java.awt.RenderingHints;
import java.awt.image.BufferedImage;
import java.awt.image.DataBufferInt;
import java.io.File;
import java.io.IOException;
import java.nio.ByteBuffer;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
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
    /** A colour's start, a colour's end, a line break, or one character. */
    private static final Pattern TOKEN = Pattern.compile(
            "\\[c=(?<color>-?\\d{1,9})]|(?<plain>\\[/c])|(?<line>\\[/n]|\\n)|(?<char>.)", Pattern.DOTALL);
    private static final String NEVER_STARTS_A_LINE = "，。、！？：；）》」』】”’…～,.!?:;)";
    private static final int LAST_ASCII = 0x7f;
    private static final int MAX_REGION_POINTS = 2048;
    /** Sums of advances are not exact, and a line that fills the width exactly must fit. */
    private static final float SLACK_POINTS = 0.01f;

    private static final Map<String, Font> FONTS = new HashMap<>();
    private static File assetFolder;

    private TextRenderer() {}

    static void setAssetFolder(File folder) {
        assetFolder = folder;
        FONTS.clear();
    }

    /**
     * Draws as much of the text as fits, and at least one character, and hands the bitmap to the game. Pages break as
     * the desktop's do: before a character's colour tag, never before closing punctuation, and after the line breaks
     * that end a page.
     *
     * @return how much it drew, markup included, in bytes of the text's GBK form
     */
    static int drawTextInRegion(String text, String fontFile, int size, int colorIndex, int width, int height)
            throws IOException, FontFormatException {
        int right = Math.min(Math.max(width, 1), MAX_REGION_POINTS);
        int bottom = Math.min(Math.max(height, 1), MAX_REGION_POINTS);
        BufferedImage page = new BufferedImage(right, bottom, BufferedImage.TYPE_INT_ARGB_PRE);
        Graphics2D pen = page.createGraphics();
        pen.setRenderingHint(RenderingHints.KEY_TEXT_ANTIALIASING, RenderingHints.VALUE_TEXT_ANTIALIAS_ON);
        pen.setRenderingHint(RenderingHints.KEY_FRACTIONALMETRICS, RenderingHints.VALUE_FRACTIONALMETRICS_ON);
        pen.setFont(font(fontFile).deriveFont((float) Math.max(size, 1)));
        int drawn = drawPage(pen, parse(text, colorIndex), right, bottom);
        pen.dispose();
        nativeInitBitmap(page.getWidth(), page.getHeight(), toRgba(page));
        return drawn;
    }

    /** A character, or a line break as "\n", with where a page that starts with it would start. */
    private record Letter(String text, int color, int gbkOffset) {
        boolean isBreak() {
            return text.equals("\n");
        }
    }

    private record Letters(List<Letter> letters, int gbkBytes) {}

    private static Letters parse(String text, int plainColor) {
        List<Letter> letters = new ArrayList<>();
        int color = plainColor;
        int bytes = 0;
        int letterOffset = 0;
        for (Matcher token = TOKEN.matcher(text); token.find(); ) {
            boolean opens = token.group("color") != null;
            if (opens) {
                color = Integer.parseInt(token.group("color"));
            } else if (token.group("plain") != null) {
                color = plainColor;
            } else {
                letters.add(new Letter(token.group("line") != null ? "\n" : token.group(), color, letterOffset));
            }
            boolean isWide = token.group("char") != null && token.group().charAt(0) > LAST_ASCII;
            bytes += isWide ? 2 : token.group().length();
            if (!opens) {
                letterOffset = bytes;
            }
        }
        return new Letters(letters, bytes);
    }

    /** Gives how much of the text it drew, in GBK bytes. */
    private static int drawPage(Graphics2D pen, Letters text, int width, int height) {
        LineMetrics line = pen.getFont().getLineMetrics("", pen.getFontRenderContext());
        float lineHeight = line.getAscent() + line.getDescent();
        List<Letter> letters = text.letters();
        // A region lower than one line shows the middle of it.
        float top = Math.min(0, (height - lineHeight) / 2);
        int next = 0;
        do {
            int length = lineLength(pen, letters.subList(next, letters.size()), width);
            drawLine(pen, letters.subList(next, next + length), top + line.getAscent());
            next += length;
            top += (float) Math.ceil(lineHeight);
        } while (next < letters.size() && top + lineHeight <= height);
        // Line breaks at the page's end belong to it, or the next page could start blank.
        while (next < letters.size() && letters.get(next).isBreak()) {
            ++next;
        }
        return next == letters.size() ? text.gbkBytes() : letters.get(next).gbkOffset();
    }

    /** How many of the letters go on one line, its line break included; at least one. */
    private static int lineLength(Graphics2D pen, List<Letter> letters, float width) {
        float x = 0;
        for (int count = 0; count < letters.size(); ++count) {
            if (letters.get(count).isBreak()) {
                return count + 1;
            }
            x += advance(pen, letters.get(count).text());
            if (x <= width + SLACK_POINTS || count == 0) {
                continue;
            }
            int kept = count;
            while (kept > 0 && NEVER_STARTS_A_LINE.contains(letters.get(kept).text())) {
                --kept;
            }
            return kept > 0 ? kept : count;
        }
        return letters.size();
    }

    private static void drawLine(Graphics2D pen, List<Letter> line, float baseline) {
        float x = 0;
        for (Letter letter : line) {
            if (letter.isBreak()) {
                break;
            }
            drawEdged(pen, letter.text(), x, baseline, letter.color());
            x += advance(pen, letter.text());
        }
    }

    private static float advance(Graphics2D pen, String character) {
        return (float) pen.getFont().getStringBounds(character, pen.getFontRenderContext()).getWidth();
    }

    private static void drawEdged(Graphics2D pen, String character, float x, float baseline, int colorIndex) {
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
