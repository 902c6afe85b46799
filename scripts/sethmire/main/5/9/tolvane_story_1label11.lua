local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('ありがとう。あとで読んでおくわ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい、お願いします。');","KWA();","NAM('ゼンブロート');","MES('それと、あなたに話があるの。少し、いいか\nしら。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('は、はい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('また、何かありましたか……？');","KWA();","EEN('NULL');"] ]]
function story_1100050009()
	setupResource(a)
	startScript(b)
end
story_1100050009()
