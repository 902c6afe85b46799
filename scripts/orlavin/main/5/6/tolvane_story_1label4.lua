local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","FIN('0','0','0');","NAM('ゼンブロート');","MES('悪いけど、あなたのことは知らないわ。');","KWA();","NAM('ゼンブロート');","MES('私はただ、日本語を失いたくないだけ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうして……。本当に、私のことがわから\nないの)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('待ってください、編集長！');","KWA();","EEN('label5');"] ]]
function story_1100050006()
	setupResource(a)
	startScript(b)
end
story_1100050006()
