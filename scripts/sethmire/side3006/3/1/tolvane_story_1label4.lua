local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん、どこに行くんです――');","KWA();","NAM('$OWNER');","NAR('言いかけた私の口を、大きな手がふさいだ。');","KWA();","NAM('$OWNER');","NAR('人差し指を唇に当てたセスマイアさんが、首\nを横に振っている。');","KWA();","EEN('label5');"] ]]
function story_3300600030001()
	setupResource(a)
	startScript(b)
end
story_3300600030001()
