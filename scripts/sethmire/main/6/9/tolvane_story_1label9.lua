local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg","chara/qk_03ca_up.png","chara/qk_03_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('それから、セスマイアのことだけど。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。');","KWA();","NAM('オルラヴィン');","MES('昼からずっと、居間の窓辺に座り込んでいる\nよ。誰が話しかけても、上の空でね。');","KWA();","EEN('label10');"] ]]
function story_1100060009()
	setupResource(a)
	startScript(b)
end
story_1100060009()
