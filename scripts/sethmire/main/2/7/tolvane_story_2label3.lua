local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_02e_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('……わかったよ。君がそんなに嫌なら、今日\nのところは帰る。');","KWA();","NAM('セスマイア');","MES('ちぇっ、つまんねえの。かいしゃってやつを\n見てみたかったのになあ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('帰ったら、ちゃんとお話を聞きますからね。');","KWA();","NAM('$OWNER');","NAR('その時、すぐそばの道から、楽しそうな子ど\nもの笑い声が聞こえてきた。');","KWA();","EEN('label4');"] ]]
function story_1100020007()
	setupResource(a)
	startScript(b)
end
story_1100020007()
