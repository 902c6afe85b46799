local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_02e_sup.png","chara/qk_02_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('よし、到着だ。$FIRSTNAMEちゃん、俺たちが一\n番乗りだな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('もう……朝から、びっくりしました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(まだ、胸がどきどきしてる)');","KWA();","EEN('label8');"] ]]
function story_3300500030001()
	setupResource(a)
	startScript(b)
end
story_3300500030001()
