local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02c_sup.png","chara/qk_02_f5_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('……正直に言うと、榊さんのところへ移って\nもらえたら、助かります。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('家計のこともありますし……。');","KWA();","NAM('セスマイア');","MES('そ、そっか……。そうだよな。俺たち、迷惑\nばっかりかけてるもんな……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(うなだれたセスマイアさんが、雨に濡れた\n子犬みたいに見える)');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100030005()
	setupResource(a)
	startScript(b)
end
story_1100030005()
