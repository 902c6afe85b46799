local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('……それにしても、隣の女の目ざとさ、侮れ\nんな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('コルダヴィルさん、昔から勘が鋭いんです。');","KWA();","EEN('label8');"] ]]
function story_1100020012()
	setupResource(a)
	startScript(b)
end
story_1100020012()
