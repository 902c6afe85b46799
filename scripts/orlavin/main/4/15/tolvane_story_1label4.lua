local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04cc_up.png","chara/qk_04_f9c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('帰る道の覚え書きです。嵐の夜、雷、書物に\n残る言い伝え。');","KWA();","NAM('タムリゼル');","MES('わかったことは、すべてここに書き留めてお\nります。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(びっしり……。毎日、ずっと調べてたんだ)');","KWA();","EEN('label5');"] ]]
function story_1100040015()
	setupResource(a)
	startScript(b)
end
story_1100040015()
