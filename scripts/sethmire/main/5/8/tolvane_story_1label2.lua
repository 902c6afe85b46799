local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s147_t1.jpg","chara/qk_03ba_lg_l.png","chara/qk_03_f1_lg_l.png","chara/qk_d_man3_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','4');","SWA('1');","NAM('マネージャー');","MES('いやあ、お待たせしました！\u3000オルラヴィン\nくん、次の衣装に着替えようか！');","KWA();","NAM('マネージャー');","MES('おや、そちらの方は？\u3000歴史雑誌の編集部の\n方でしたっけ。');","KWA();","NAM('マネージャー');","MES('今日は見学だと伺ってます。さあ、どうぞど\nうぞ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('は、はい。よろしくお願いします。');","KWA();","EEN('label3');"] ]]
function story_1100050008()
	setupResource(a)
	startScript(b)
end
story_1100050008()
