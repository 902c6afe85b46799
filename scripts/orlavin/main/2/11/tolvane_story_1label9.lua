local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_03e_lg_r.png","chara/qk_03_f2_lg_r.png","chara/qk_d_coldavir_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','4');","SWA('1');","NAM('オルラヴィン');","MES('ほら、君からも言ってあげて。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('は、はい。遠い親戚なんです。しばらく家で\n預かることになって。');","KWA();","NAM('$OWNER');","NAR('とっさに話を合わせると、コルダヴィルさん\nはようやく肩の力を抜いた。');","KWA();","EEN('label10');"] ]]
function story_1100020011()
	setupResource(a)
	startScript(b)
end
story_1100020011()
