local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s046_t3.jpg","chara/qk_03ea_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ここ、撮影の帰りに見つけたんだ。');","KWA();","NAM('$OWNER');","NAR('石段に並んで座ると、オルラヴィンさんは月\nを指さした。');","KWA();","EEN('label3');"] ]]
function story_1100060015()
	setupResource(a)
	startScript(b)
end
story_1100060015()
