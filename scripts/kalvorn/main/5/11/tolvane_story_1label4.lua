local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('会議室へ来てちょうだい。話があるの。');","KWA();","NAM('$OWNER');","NAR('編集長はそれだけ言うと、先に立って歩き出\nした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('は、はい……！');","KWA();","EEN('label5');"] ]]
function story_1100050011()
	setupResource(a)
	startScript(b)
end
story_1100050011()
