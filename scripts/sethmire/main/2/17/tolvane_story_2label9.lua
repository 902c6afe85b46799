local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s082_t4.jpg","chara/qk_05ba_lg_l.png","chara/qk_05_f1_lg_l.png","chara/qk_02c_lg_r.png","chara/qk_02_f5_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('蓮司……。お前、蓮司なのか！？');","KWA();","NAM('セスマイア');","MES('生きてたのか！\u3000城から消えて、みんな死ん\nだものと思ってたんだぞ！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ……。お二人は、知り合いなんですか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('蓮司って、榊さんの下のお名前ですよね？');","KWA();","EEN('label10');"] ]]
function story_1100020017()
	setupResource(a)
	startScript(b)
end
story_1100020017()
