local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s082_t4.jpg","chara/qk_05ba_lg_l.png","chara/qk_05_f7_lg_l.png","chara/qk_d_zembrot_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','4');","SWA('1');","NAM('ゼンブロート');","MES('な、何よ。怖い顔で見ないでちょうだい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(編集長！？\u3000どうしてここに)');","KWA();","NAM('$OWNER');","NAR('編集長は、目深にかぶっていた帽子を気まず\nそうに取った。');","KWA();","EEN('label6');"] ]]
function story_1100020014()
	setupResource(a)
	startScript(b)
end
story_1100020014()
