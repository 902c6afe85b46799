local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('榊');","MES('おはよう、$LASTNAMEさん。創刊号、また重版\nが決まったそうだね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さん！\u3000おはようございます。');","KWA();","EEN('label6');"] ]]
function story_1100070013()
	setupResource(a)
	startScript(b)
end
story_1100070013()
