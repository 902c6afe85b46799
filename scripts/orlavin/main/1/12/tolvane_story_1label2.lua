local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s006_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('私はここの編集長に用があっただけ。話をそ\nらそうとしても無駄よ。');","KWA();","NAM('ゼンブロート');","MES('$LASTNAMEさん、昼休みはもう終わり。さっさ\nと席に戻って、原稿を進めなさい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。すぐに戻ります。');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100010012()
	setupResource(a)
	startScript(b)
end
story_1100010012()
