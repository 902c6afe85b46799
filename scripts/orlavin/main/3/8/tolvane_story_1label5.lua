local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s050_t1.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('榊が、書を読むならこれをと。文字がよく見\nえて、悪くありません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('すごく似合ってます。学者さんみたい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(褒めたら、ふいと目をそらした。照れてる\nのかな)');","KWA();","EEN('label6');"] ]]
function story_1100030008()
	setupResource(a)
	startScript(b)
end
story_1100030008()
