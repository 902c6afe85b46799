local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_lg.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('みんな、手を止めて。今日はここまでにしま\nしょう。');","KWA();","NAM('ゼンブロート');","MES('電車が止まる前に、全員帰りなさい。');","KWA();","NAM('ゼンブロート');","MES('原稿の締め切りは延ばすわ。命のほうが大事\nよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。お先に失礼します。');","KWA();","EEN('label3');"] ]]
function story_1100080005()
	setupResource(a)
	startScript(b)
end
story_1100080005()
