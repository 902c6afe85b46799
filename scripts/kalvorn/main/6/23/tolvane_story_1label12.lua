local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s008_t4.jpg","chara/qk_03ac_lg_r.png","chara/qk_03_f2a_lg_r.png","chara/qk_02ac_lg_l.png","chara/qk_02_f1a_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('最後くらい、素直になれよ、$FIRSTNAME。カル\nヴォルンは、ああ見えて不器用なんだ。');","KWA();","NAM('オルラヴィン');","MES('君の気持ち、カルヴォルンに伝えてあげて。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。ちゃんと、伝えます。');","KWA();","EEN('label13');"] ]]
function story_1100060023()
	setupResource(a)
	startScript(b)
end
story_1100060023()
