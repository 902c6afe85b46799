local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct92.jpg","chara/qk_01ac_up.png","chara/qk_01_f1a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('聞け、皆の者！\u3000オスプレスの嫡男が戻った\nぞ！');","KWA();","NAM('カルヴォルン');","MES('今日より、この国の守りを立て直す！\u3000遅れ\nるな！');","KWA();","EEN('label23');"] ]]
function story_1100080012()
	setupResource(a)
	startScript(b)
end
story_1100080012()
