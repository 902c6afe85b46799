local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('見通しの甘さは、私の落ち度です。申し開き\nはいたしません。');","KWA();","NAM('タムリゼル');","MES('ですが、今しばらく、時をいただきたい。必\nずや、帰る道を見つけてご覧に入れます。');","KWA();","EEN('NULL');"] ]]
function story_1100030012()
	setupResource(a)
	startScript(b)
end
story_1100030012()
