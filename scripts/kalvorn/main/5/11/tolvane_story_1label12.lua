local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s010_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('お礼はいいわ。その代わり、ひとつ条件があ\nるの。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('条件……？');","KWA();","NAM('ゼンブロート');","MES('次の回も、あなたが書きなさい。その次の回\nもね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ……。');","KWA();","NAM('ゼンブロート');","MES('不人気のコラムを、あなたの手で人気のコラ\nムにしてみせて。');","KWA();","FOU('0','0','0');","EEN('label13');"] ]]
function story_1100050011()
	setupResource(a)
	startScript(b)
end
story_1100050011()
