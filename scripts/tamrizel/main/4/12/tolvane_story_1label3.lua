local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct108.jpg","chara/qk_03ca_lg_r.png","chara/qk_03_f8_lg_r.png","chara/qk_02ca_lg_l.png","chara/qk_02_f2_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('じゃあ、一杯だけ！\u3000な？\u3000一杯だけでいい\nからさあ。');","KWA();","NAM('オルラヴィン');","MES('聞く耳持たずだね、これは。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさん、すっかりできあがってる)');","KWA();","EEN('label4');"] ]]
function story_1100040012()
	setupResource(a)
	startScript(b)
end
story_1100040012()
