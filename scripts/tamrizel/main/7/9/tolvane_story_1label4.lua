local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01ea_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('今宵はこれまでだ。皆、休め。');","KWA();","NAM('カルヴォルン');","MES('嵐の前に、体を壊しては話にならぬからな。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100070009()
	setupResource(a)
	startScript(b)
end
story_1100070009()
