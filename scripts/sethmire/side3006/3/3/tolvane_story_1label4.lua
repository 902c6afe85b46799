local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s054_t2.jpg","chara/qk_02c_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('セスマイア');","MES('来い！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('い、いきます……！');","KWA();","NAM('$OWNER');","NAR('ぎゅっと目をつぶって、私は枝を蹴った。');","KWA();","EEN('label5');"] ]]
function story_3300600030003()
	setupResource(a)
	startScript(b)
end
story_3300600030003()
