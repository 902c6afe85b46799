local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03ea_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('蓮司は、おしゃべりだなあ。僕から話すつも\nりだったのに。');","KWA();","NAM('オルラヴィン');","MES('でも、そのとおりだよ。君が笑って暮らせる\n世を、僕が作る。');","KWA();","NAM('オルラヴィン');","MES('それが、向こうでの僕のいちばんの仕事にな\nる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。楽しみに、待っています。');","KWA();","EEN('label15');"] ]]
function story_1100070005()
	setupResource(a)
	startScript(b)
end
story_1100070005()
