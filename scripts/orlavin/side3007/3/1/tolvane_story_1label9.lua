local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('差し出された手を、私はそっと取った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(重箱を抱えたまま、片手で人混みから守っ\nてくれてる)');","KWA();","NAM('$OWNER');","NAR('大きな手のひらは、春の日差しより温かかっ\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしよう。みんなを探しているはずなの\nに、ずっとこうしていたいなんて)');","KWA();","EEN('label10');"] ]]
function story_3300700030001()
	setupResource(a)
	startScript(b)
end
story_3300700030001()
