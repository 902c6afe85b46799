local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_02c_sup.png","chara/qk_02_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('さて、と。$FIRSTNAMEちゃん、ちょっと手ぇ離\nすぞ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あっ……はい。');","KWA();","NAM('セスマイア');","MES('場所を取ったら、ちゃんと印を立てておかね\nえとな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('印って……？');","KWA();","EEN('label14');"] ]]
function story_3300700010004()
	setupResource(a)
	startScript(b)
end
story_3300700010004()
