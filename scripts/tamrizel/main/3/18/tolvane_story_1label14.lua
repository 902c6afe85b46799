local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t6.jpg","chara/qk_04e_up.png","chara/qk_04_f9_up.png"],"sounds":["sound/qk_04_03_04.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('タムリゼル');","MES('ですが、帰る道が見つかるその日までは、あ\nなたをお守りさせてください。');","KWA();","STO('0');","EEN('label15');"] ]]
function story_1100030018()
	setupResource(a)
	startScript(b)
end
story_1100030018()
