local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","FIN('0','0','0');","NAM('ゼンブロート');","MES('次号のコラム、あなたが書きなさい。締め切\nりは明日の朝一番よ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('明日の朝……！？\u3000あと半日もないじゃない\nですか。');","KWA();","NAM('ゼンブロート');","MES('反省の時間には、ちょうどいいでしょう。');","KWA();","EEN('label8');"] ]]
function story_1100020008()
	setupResource(a)
	startScript(b)
end
story_1100020008()
