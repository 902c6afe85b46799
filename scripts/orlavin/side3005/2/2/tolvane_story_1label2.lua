local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('昨日の夜は、ちゃんときれいにできていたの\nに……。');","KWA();","NAM('オルラヴィン');","MES('冷やしすぎて、割れてしまったのかもしれな\nいね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('せっかく、毎晩一緒に作ったのに……。');","KWA();","EEN('label3');"] ]]
function story_3300500020002()
	setupResource(a)
	startScript(b)
end
story_3300500020002()
