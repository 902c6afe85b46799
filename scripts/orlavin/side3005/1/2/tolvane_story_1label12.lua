local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAMEを元気にしてくれる人なら、僕も感\n謝しないとね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……そうですね。');","KWA();","NAM('オルラヴィン');","MES('明るい人なんだね。何を贈っても、笑って受\nけ取ってくれそうだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あなたのことなのに、全然気づいてない)');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_3300500010002()
	setupResource(a)
	startScript(b)
end
story_3300500010002()
