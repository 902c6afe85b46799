local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","FIN('0','0','0');","NAM('ゼンブロート');","MES('$LASTNAMEさん。次の号の企画書、今日が締め\n切りよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あっ……すみません、あと少しで……。');","KWA();","NAM('ゼンブロート');","MES('顔色が悪いわね。ゆうべ、何かあったの？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いえ……。大丈夫です。');","KWA();","NAM('ゼンブロート');","MES('大丈夫な顔には見えないけれど。いいわ。明\n日の朝まで待ってあげる、$LASTNAMEさん。');","KWA();","EEN('label3');"] ]]
function story_1100060005()
	setupResource(a)
	startScript(b)
end
story_1100060005()
