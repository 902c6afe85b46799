local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('でも、あのチョコレートをもらったのは、カ\nルヴォルンだけだろう？');","KWA();","NAM('オルラヴィン');","MES('僕らは、練習の味見をしただけさ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(オルラヴィンさんは、味見の前に逃げてた\n気がするけど)');","KWA();","EEN('label8');"] ]]
function story_3300600010001()
	setupResource(a)
	startScript(b)
end
story_3300600010001()
