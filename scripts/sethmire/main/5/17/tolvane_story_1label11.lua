local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s004_t1.jpg","chara/qk_01ba_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('俺は、この世でも天下を目指す。その道は変\nえぬ。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは手紙の写しを、丁寧に折\nりたたんだ。');","KWA();","NAM('カルヴォルン');","MES('俺を裏切りたくなったなら、いつでも裏切る\nがよい。');","KWA();","NAM('カルヴォルン');","MES('その時は、俺の器が足りなかったというだけ\nのことだ。');","KWA();","EEN('label12');"] ]]
function story_1100050017()
	setupResource(a)
	startScript(b)
end
story_1100050017()
