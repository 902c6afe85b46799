local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04cc_up.png","chara/qk_04_f6c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさんは、どうしてそこまで帰る道\nを探すんですか。');","KWA();","NAM('タムリゼル');","MES('……カルヴォルンのためです。');","KWA();","NAM('タムリゼル');","MES('彼は、殿から城を預かった身。帰らねば、そ\nの務めは果たされぬままです。');","KWA();","EEN('label8');"] ]]
function story_1100040015()
	setupResource(a)
	startScript(b)
end
story_1100040015()
