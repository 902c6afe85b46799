local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('皆、夜明け前に出ていきました。朝餉は、あ\nなたと私の二人きりです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そうなんですね。いただきます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('卵焼き、今日もきれいに巻けてますね。');","KWA();","EEN('label7');"] ]]
function story_1100070002()
	setupResource(a)
	startScript(b)
end
story_1100070002()
