local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('もう、びっくりしました。いきなり編集部に\n来るなんて。');","KWA();","NAM('$OWNER');","NAR('会社の玄関まで送っていくと、セスマイアさ\nんはようやく足を止めた。');","KWA();","EEN('label6');"] ]]
function story_1100050004()
	setupResource(a)
	startScript(b)
end
story_1100050004()
