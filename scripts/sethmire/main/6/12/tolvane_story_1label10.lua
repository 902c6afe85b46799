local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('あちらの編集長からの、直々のご指名よ。光\n栄に思いなさい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('わかりました！\u3000資料集めは、そのあとでも\nいいですか？');","KWA();","NAM('ゼンブロート');","MES('好きになさい。ただし、台風が来る前に帰る\nこと。');","KWA();","NAM('ゼンブロート');","MES('電車が止まったら、帰れなくなるわよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい、気をつけます。');","KWA();","NAM('ゼンブロート');","MES('それと、傘を忘れないこと。……子どもじゃ\nないんだから、言わせないで。');","KWA();","FOU('0','0','0');","EEN('label11');"] ]]
function story_1100060012()
	setupResource(a)
	startScript(b)
end
story_1100060012()
