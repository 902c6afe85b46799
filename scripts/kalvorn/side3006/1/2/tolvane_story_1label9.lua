local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('三人は顔を見合わせて、なぜか意味ありげに\n笑った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……ちょっと、不安かも)');","KWA();","NAM('$OWNER');","NAR('その夜、私はなかなか寝つけなかった。');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_3300600010002()
	setupResource(a)
	startScript(b)
end
story_3300600010002()
