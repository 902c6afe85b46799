local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg","chara/qk_03ca_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('お茶より先に、手ぬぐいだよ。待っていて。');","KWA();","NAM('オルラヴィン');","MES('風邪を引いたら、大変だからね。');","KWA();","EEN('label5');"] ]]
function story_1100060009()
	setupResource(a)
	startScript(b)
end
story_1100060009()
