local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('新しい企画を考えてきたんです。一度だけ、\n目を通していただけませんか。');","KWA();","NAM('ゼンブロート');","MES('記事は書かなくていいと言ったはずよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも……。');","KWA();","NAM('ゼンブロート');","MES('聞こえなかったのかしら。あなたにお願いし\nているのは、雑用よ。');","KWA();","NAM('ゼンブロート');","MES('手が空いているなら、資料室の掃除でもして\nきてちょうだい。');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100040002()
	setupResource(a)
	startScript(b)
end
story_1100040002()
