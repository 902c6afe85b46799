local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('今日の撮影は、お昼前からなんだ。');","KWA();","NAM('オルラヴィン');","MES('だから、朝は君を見送る係。');","KWA();","NAM('$OWNER');","NAR('靴べらを差し出しながら、オルラヴィンさん\nはにこにこ笑っている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございます。');","KWA();","EEN('label4');"] ]]
function story_1100050005()
	setupResource(a)
	startScript(b)
end
story_1100050005()
