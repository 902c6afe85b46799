local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_03e_lg_r.png","chara/qk_03_f2_lg_r.png","chara/qk_d_coldavir_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','4');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(ここは、ちゃんと否定しておかないと)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(話がこれ以上こじれたら大変だもん)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('違います！\u3000オルラヴィンさんは、その……\nただの遠い親戚です！');","KWA();","NAM('コルダヴィル');","MES('あらあら、そんなにむきにならなくてもいい\nのに。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100020012()
	setupResource(a)
	startScript(b)
end
story_1100020012()
