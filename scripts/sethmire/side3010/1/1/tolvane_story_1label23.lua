local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t8.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(事故だって、わかってるのに……どうして\nこんなに、胸が苦しいんだろう)');","KWA();","NAM('$OWNER');","NAR('唇に触れた温もりが、いつまでも消えてくれ\nない。');","KWA();","NAM('$OWNER');","NAR('慌てたセスマイアさんの顔が浮かぶたびに、\n頬が熱くなる。');","KWA();","NAM('$OWNER');","NAR('私は、自分で思っていたよりずっと、あの人\nのことが好きなのだ。');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_3301000010001()
	setupResource(a)
	startScript(b)
end
story_3301000010001()
