local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t4.jpg","chara/qk_05ba_lg_m.png","chara/qk_05_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('あれ、$LASTNAMEさん？\u3000今帰り？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さん！\u3000取材から戻られたんですか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あの、特集の推薦のこと、さっき編集長から\n聞きました。');","KWA();","EEN('label9');"] ]]
function story_1100020019()
	setupResource(a)
	startScript(b)
end
story_1100020019()
