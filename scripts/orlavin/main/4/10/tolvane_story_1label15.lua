local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03ca_lg_r.png","chara/qk_03_f1_lg_r.png","chara/qk_04cc_lg_l.png","chara/qk_04_f20c_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('おかわりを。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ふふ、やっぱり気に入ってるんだ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(誰かと囲む食卓。この時間があるから、明\n日も頑張れる)');","KWA();","EEN('NULL');"] ]]
function story_1100040010()
	setupResource(a)
	startScript(b)
end
story_1100040010()
