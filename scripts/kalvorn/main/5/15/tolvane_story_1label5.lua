local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","FIN('0','0','0');","NAM('ゼンブロート');","MES('$LASTNAMEさん。あなたのコラム、思ったより\n反響が悪くないわ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('本当ですか……！');","KWA();","EEN('label6');"] ]]
function story_1100050015()
	setupResource(a)
	startScript(b)
end
story_1100050015()
