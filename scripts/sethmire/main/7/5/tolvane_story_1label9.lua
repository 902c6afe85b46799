local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(榊さん、セスマイアさんと友だちに戻れた\nんだ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(よかった。それだけは、本当によかった)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……残りは、一通だけ)');","KWA();","EEN('label10');"] ]]
function story_1100070005()
	setupResource(a)
	startScript(b)
end
story_1100070005()
