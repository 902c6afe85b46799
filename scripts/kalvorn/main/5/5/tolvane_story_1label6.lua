local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_01ea_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('揺らぎを探れ。それこそが、貴様への罰の続\nきだ。');","KWA();","NAM('カルヴォルン');","MES('ただし、次からは真っ先に俺に言え。一人で\n抱え込むな。');","KWA();","EEN('label7');"] ]]
function story_1100050005()
	setupResource(a)
	startScript(b)
end
story_1100050005()
