local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","FIN('0','0','0');","NAM('$OWNER');","NAR('終業間際、編集長が立ち上がって、編集部を\n見回した。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(来た……！\u3000落ち着いて、私)');","KWA();","NAM('ゼンブロート');","MES('皆、少しいいかしら。来月から、郷土の城を\n扱う特集を組むわ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今日こそ、言うんだ)');","KWA();","EEN('label7');"] ]]
function story_1100040020()
	setupResource(a)
	startScript(b)
end
story_1100040020()
