local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('大丈夫。君が心を込めて作ったんだ。僕が保\n証するよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そう言ってもらえると、心強いです。');","KWA();","NAM('オルラヴィン');","MES('……ねえ、少しだけ待っていてくれるかい。');","KWA();","EEN('label7');"] ]]
function story_3300500010009()
	setupResource(a)
	startScript(b)
end
story_3300500010009()
