local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_03ca_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('君が隣で眠っていたこと以外に、かな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('も、もう……そうじゃなくて。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私の気のせい、だったのかな)');","KWA();","NAM('オルラヴィン');","MES('何もなかったよ。少なくとも、僕にはね。');","KWA();","EEN('label10');"] ]]
function story_1100050001()
	setupResource(a)
	startScript(b)
end
story_1100050001()
