local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04e_lg_l.png","chara/qk_04_f20_lg_l.png","chara/qk_05ba_lg_r.png","chara/qk_05_f5_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('では、我らが戻る道も、同じく閉ざされてい\nると見るべきでしょう。');","KWA();","NAM('タムリゼル');","MES('榊が四年かけて見つけられなかったものを、\n明日我らが見つけられるとは思えません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あの、まだ決まったわけじゃ……。何か方法\nが見つかるかもしれませんし。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、榊さんがあれだけ探しても……)');","KWA();","EEN('label11');"] ]]
function story_1100030002()
	setupResource(a)
	startScript(b)
end
story_1100030002()
