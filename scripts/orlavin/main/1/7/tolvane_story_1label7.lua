local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('その格好に、その顔……まるで、戦に出る前\nみたいだね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('会社です。今日も仕事があるので。');","KWA();","EEN('label8');"] ]]
function story_1100010007()
	setupResource(a)
	startScript(b)
end
story_1100010007()
