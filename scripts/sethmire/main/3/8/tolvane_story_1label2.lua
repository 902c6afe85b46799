local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s032_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('嵐の夜に俺たちを拾って、飯まで食わせてく\nれて。ゆうべも追い出さずにいてくれた。');","KWA();","NAM('セスマイア');","MES('君がいなきゃ、今ごろ野垂れ死にだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんな、大げさです。');","KWA();","EEN('label3');"] ]]
function story_1100030008()
	setupResource(a)
	startScript(b)
end
story_1100030008()
