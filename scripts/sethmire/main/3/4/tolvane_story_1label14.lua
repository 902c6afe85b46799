local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02c_lg_l.png","chara/qk_02_f2_lg_l.png","chara/qk_04e_lg_r.png","chara/qk_04_f20_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('……食事の話など、していません。');","KWA();","NAM('セスマイア');","MES('$FIRSTNAMEちゃん、聞いたか？\u3000こいつ、さっ\nきの晩飯もおかわりしてたくせにさ。');","KWA();","NAM('タムリゼル');","MES('住む場所など、どこでも構わないと言ってい\nるのです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさん、耳が少し赤い……)');","KWA();","EEN('NULL');"] ]]
function story_1100030004()
	setupResource(a)
	startScript(b)
end
story_1100030004()
