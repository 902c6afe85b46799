local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_04ba_up.png","chara/qk_04_f20b_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('私が、見つけてしまったのです。戻る道を。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん……。');","KWA();","EEN('label7');"] ]]
function story_1100060015()
	setupResource(a)
	startScript(b)
end
story_1100060015()
