local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……何か。考え事をしていただけです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも、夕ごはんに一口も手をつけていません\nでしたよね？');","KWA();","EEN('label2');"] ]]
function story_1100010012()
	setupResource(a)
	startScript(b)
end
story_1100010012()
