local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('探しに出ただと？\u3000我らはこのとおり、とう\nに戻っておるではないか。');","KWA();","NAM('カルヴォルン');","MES('鉄の車などより、夜の町の灯りの多さに驚い\nたわ。');","KWA();","EEN('label2');"] ]]
function story_1100030004()
	setupResource(a)
	startScript(b)
end
story_1100030004()
