local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s120_t3.jpg","chara/qk_03e_lg_r.png","chara/qk_03_f6_lg_r.png","chara/qk_05ba_lg_l.png","chara/qk_05_f6_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('榊');","MES('お気にかかるようでしたら、なおさら早く離\nれましょう。私は前に乗ります。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。榊さん、よろしくお願いします。');","KWA();","EEN('label9');"] ]]
function story_1100020024()
	setupResource(a)
	startScript(b)
end
story_1100020024()
