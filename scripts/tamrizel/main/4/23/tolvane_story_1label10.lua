local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('構いません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうして、そんなにまっすぐな目で見るの)');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは、ためらいもなくベッドの\nそばまで歩み寄ってきた。');","KWA();","EEN('label11');"] ]]
function story_1100040023()
	setupResource(a)
	startScript(b)
end
story_1100040023()
