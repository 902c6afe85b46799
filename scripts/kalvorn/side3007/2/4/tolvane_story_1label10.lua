local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('顔をそむけたタムリゼルさんの肩が、小刻み\nに震えていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(みんなして、ひどい……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、なんだろう。怒りたいのに、胸の奥\nがくすぐったい)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(こんなふうにみんなで笑える春が、ずっと\n続けばいいのに)');","KWA();","NAM('$OWNER');","NAR('つままれた頬のまま、いつしか私も、声をあ\nげて笑っていた。');","KWA();","NAM('$OWNER');","NAR('満開の桜の下、にぎやかな声はいつまでも途\n切れなかった。');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_3300700020004()
	setupResource(a)
	startScript(b)
end
story_3300700020004()
