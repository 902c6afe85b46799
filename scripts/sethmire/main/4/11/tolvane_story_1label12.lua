local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('「じゃあな！」と片手を上げて、セスマイア\nさんは風のように玄関を飛び出していった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そんな。まだ、ほんの少ししか顔を見てな\nい)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(会いたかったのに。話したいことが、たく\nさんあったのに)');","KWA();","NAM('$OWNER');","NAR('気づけば、体が勝手に動いていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('待ってください、セスマイアさん！');","KWA();","EEN('label13');"] ]]
function story_1100040011()
	setupResource(a)
	startScript(b)
end
story_1100040011()
