local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('川上へ向かうほど、花見客の数はかえって増\nえていった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('すごい人ですね。');","KWA();","NAM('$OWNER');","NAR('敷物を広げる家族連れ、歌声を上げる学生た\nち、屋台の呼び込みの声。');","KWA();","NAM('$OWNER');","NAR('春の陽気に誘われて、町じゅうの人が集まっ\nてきたみたいだった。');","KWA();","NAM('$OWNER');","NAR('これでは、みんなを探すのもひと苦労だ。');","KWA();","EEN('label2');"] ]]
function story_3300700030002()
	setupResource(a)
	startScript(b)
end
story_3300700030002()
