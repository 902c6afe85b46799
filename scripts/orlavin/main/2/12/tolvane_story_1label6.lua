local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_03e_sup.png","chara/qk_03_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAME、そんなに慌てなくてもいいのに。');","KWA();","NAM('オルラヴィン');","MES('僕は、君の恋人だと思われても構わないよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私が構うんです……！)');","KWA();","EEN('label7');"] ]]
function story_1100020012()
	setupResource(a)
	startScript(b)
end
story_1100020012()
