// Classes and packages named in the developer's own letters: Latin beyond ASCII, Cyrillic, CJK.
package café;

public class Größe {
    public int breite;
    public int höhe;
}
