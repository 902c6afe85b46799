local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('それをこれから考える。');","KWA();","NAM('カルヴォルン');","MES('まずはこの世の仕組みを知らねばならぬ。お\n前が案内せよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('わ、私がですか？');","KWA();","NAM('カルヴォルン');","MES('他に誰がいる。お前は俺の側仕えであろう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('側仕えって、そんなことまでするものなんで\nすか……。');","KWA();","NAM('カルヴォルン');","MES('するのだ。');","KWA();","EEN('label7');"] ]]
function story_1100030005()
	setupResource(a)
	startScript(b)
end
story_1100030005()
