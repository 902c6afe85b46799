local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s009_t1.jpg","chara/qk_01c_up.png","chara/qk_01_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('ほう。これは見事だな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('この辺りでは有名な桜並木なんです。');","KWA();","NAM('カルヴォルン');","MES('通り道がこの眺めとは、贅沢なものだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(よかった、気に入ってくれたみたい)');","KWA();","EEN('label3');"] ]]
function story_3300700010005()
	setupResource(a)
	startScript(b)
end
story_3300700010005()
