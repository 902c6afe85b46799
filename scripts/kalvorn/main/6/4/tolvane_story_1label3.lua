local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02ca_lg_r.png","chara/qk_02_f10_lg_r.png","chara/qk_03ca_lg_l.png","chara/qk_03_f4_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('$OWNER');","NAR('居間の空気は、さっきまでの宴の華やぎが嘘\nのように重かった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさんも、オルラヴィンさんも、\n目を合わせてくれない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(こんな二人、初めて見る)');","KWA();","EEN('label4');"] ]]
function story_1100060004()
	setupResource(a)
	startScript(b)
end
story_1100060004()
