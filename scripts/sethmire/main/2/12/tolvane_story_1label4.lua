local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t4.jpg","chara/qk_04e_up.png","chara/qk_04_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('映って当然です。逆さに持っていたのを、私\nが直して差し上げたのですから。');","KWA();","EEN('label5');"] ]]
function story_1100020012()
	setupResource(a)
	startScript(b)
end
story_1100020012()
