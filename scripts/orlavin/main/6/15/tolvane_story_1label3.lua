local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s046_t3.jpg","chara/qk_03ea_sup.png","chara/qk_03_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAMEさん。出会ったばかりの頃、一緒に\n月を見たのを覚えてる？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('覚えてます。あの時、ほっぺたに……。');","KWA();","NAM('オルラヴィン');","MES('ふふ。お礼のしるし、だったね。');","KWA();","NAM('オルラヴィン');","MES('あの夜から、ずっと$FIRSTNAMEさんのことばか\nり考えてた。');","KWA();","EEN('label4');"] ]]
function story_1100060015()
	setupResource(a)
	startScript(b)
end
story_1100060015()
