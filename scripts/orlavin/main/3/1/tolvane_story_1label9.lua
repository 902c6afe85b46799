local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('ふむ。見た目は奇妙だが、腹にたまる。戦の\n糧食にはよいな。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは黙々と、三切れ目に手を\n伸ばした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(みんな、思い思いに食べてる。よかった)');","KWA();","EEN('label10');"] ]]
function story_1100030001()
	setupResource(a)
	startScript(b)
end
story_1100030001()
