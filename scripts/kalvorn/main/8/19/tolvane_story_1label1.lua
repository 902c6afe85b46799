local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s232_t3.jpg","chara/qk_01ad_sup.png","chara/qk_01_f4a_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('泣くなら俺の前で泣けって、言ったのはカル\nヴォルンさんです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('だから、今、ここで泣きます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('会いたかった……！');","KWA();","EEN('label2');"] ]]
function story_1100080019()
	setupResource(a)
	startScript(b)
end
story_1100080019()
