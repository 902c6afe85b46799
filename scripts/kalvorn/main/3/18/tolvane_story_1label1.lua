local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('その調子だ、$FIRSTNAME。夜明けまでは、まだ\n長いぞ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。……なんだか、今なら書ける気がしま\nす。');","KWA();","EEN('label2');"] ]]
function story_1100030018()
	setupResource(a)
	startScript(b)
end
story_1100030018()
