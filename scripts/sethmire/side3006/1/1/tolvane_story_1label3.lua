local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('セスマイア');","MES('おかえり、家主さん！\u3000今日の晩飯は、俺も\n手伝ったんだぜ。');","KWA();","EEN('label4');"] ]]
function story_3300600010001()
	setupResource(a)
	startScript(b)
end
story_3300600010001()
