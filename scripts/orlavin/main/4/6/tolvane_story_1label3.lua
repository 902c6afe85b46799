local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s001_t3.jpg","chara/qk_03ca_lg_m.png","chara/qk_03_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(いた……ホームの端に立ってる)');","KWA();","EEN('label4');"] ]]
function story_1100040006()
	setupResource(a)
	startScript(b)
end
story_1100040006()
