local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('オルラヴィン');","MES('今日は早かったね、$FIRSTNAMEさん。僕より先\nに帰っているなんて。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。ちょっと、早く終わったので。');","KWA();","NAM('オルラヴィン');","MES('そっか。……ねえ、今夜のテレビ、見てくれ\nた？');","KWA();","EEN('label3');"] ]]
function story_1100040018()
	setupResource(a)
	startScript(b)
end
story_1100040018()
