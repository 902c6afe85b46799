local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_02c_sup.png","chara/qk_02_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('じっとしてな。つけてやる。');","KWA();","NAM('$OWNER');","NAR('耳たぶに、そっと指先が触れる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('じ、自分でできますから……！');","KWA();","EEN('label4');"] ]]
function story_3300700030004()
	setupResource(a)
	startScript(b)
end
story_3300700030004()
