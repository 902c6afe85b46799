local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_03e_up.png","chara/qk_03_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('あの人の指先が、そっと私の頬に触れた。');","KWA();","NAM('オルラヴィン');","MES('ほら、取れた。……甘いね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('な、舐めないでください……！');","KWA();","NAM('オルラヴィン');","MES('ふふ。ごめんね、つい。');","KWA();","EEN('label7');"] ]]
function story_3300500010008()
	setupResource(a)
	startScript(b)
end
story_3300500010008()
