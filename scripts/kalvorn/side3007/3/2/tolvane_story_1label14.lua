local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(あっという間に、またいつものにぎやかさ\nになっちゃった)');","KWA();","NAM('$OWNER');","NAR('セスマイアさんが杯をあおり、オルラヴィン\nさんが笑いながら受けて立つ。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは眉をひそめながら、しっか\nり審判を務めている。');","KWA();","NAM('$OWNER');","NAR('榊さんは湯のみを手に、にこにことその様子\nを眺めていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふ……みんな、楽しそうですね。');","KWA();","EEN('label15');"] ]]
function story_3300700030002()
	setupResource(a)
	startScript(b)
end
story_3300700030002()
