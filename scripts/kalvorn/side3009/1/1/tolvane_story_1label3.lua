local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$OWNER');","NAR('明かりを消して布団に潜り込んだところで、\n戸の外から低い声がした。');","KWA();","NAM('カルヴォルン');","MES('起きておるか。返事がなくとも、戸を開ける\nぞ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ？\u3000ちょ、ちょっと待ってください！');","KWA();","EEN('label4');"] ]]
function story_3300900010001()
	setupResource(a)
	startScript(b)
end
story_3300900010001()
