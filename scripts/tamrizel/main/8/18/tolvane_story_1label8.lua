local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct05.jpg","chara/qk_02ac_up.png","chara/qk_02_f1a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('大将、そろそろだぜ。空の様子が変わってき\nやがった。');","KWA();","EEN('label9');"] ]]
function story_1100080018()
	setupResource(a)
	startScript(b)
end
story_1100080018()
