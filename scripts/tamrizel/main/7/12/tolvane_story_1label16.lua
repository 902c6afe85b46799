local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t6.jpg","chara/qk_04ac_sup.png","chara/qk_04_f10a_sup.png"],"sounds":["sound/qk_04_07H_09.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('タムリゼル');","MES('……お慕いしておりました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私も……私も、ずっと。');","KWA();","STO('0');","EEN('label17');"] ]]
function story_1100070012()
	setupResource(a)
	startScript(b)
end
story_1100070012()
