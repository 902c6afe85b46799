local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s018_t1.jpg","chara/qk_d_coldavir_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('コルダヴィル');","MES('一人暮らしなのに、ずいぶんたくさん買うの\nね。卵が二パックも。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え、ええと、最近よく食べるので……');","KWA();","NAM('コルダヴィル');","MES('ふうん？\u3000そういえばゆうべ、お宅から男の\n人の声がしてたけど。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('き、気のせいじゃないでしょうか……！');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100020005()
	setupResource(a)
	startScript(b)
end
story_1100020005()
